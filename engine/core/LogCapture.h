#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct LogEntry {
    LogLevel level;
    std::string text;
    bool operator==(const LogEntry&) const = default;
};

// Collects every log entry made while it is alive, from any thread. Captures nest: each live capture
// sees every entry made during its own lifetime, and they may end in any order.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // A copy of the entries so far, in the order they were logged.
    std::vector<LogEntry> Entries() const;
    // The texts of the entries at one level, in order.
    std::vector<std::string> Texts(LogLevel level) const;
    // True when an entry at that level has exactly this text.
    bool Contains(LogLevel level, std::string_view text) const;
    // True when an entry at that level contains this piece of text.
    bool ContainsPart(LogLevel level, std::string_view part) const;
    void Clear();

private:
    friend class Log;
    void Add(LogLevel level, std::string_view text);

    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
