/*
 * Registers each capture with the logger for its lifetime and keeps copies of the entries behind
 * the capture's own mutex. Log::Write calls Add while holding the logger's lock, whereas the
 * queries take only mutex_, so one thread can read while others log.
 */
#include "engine/core/LogCapture.h"

#include <algorithm>

namespace engine {

LogCapture::LogCapture() {
    Log::Attach(this);
}

// Detach waits for the logger's lock, so a Write still walking the capture list finishes before
// entries_ is destroyed.
LogCapture::~LogCapture() {
    Log::Detach(this);
}

void LogCapture::Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(text)});
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const LogEntry& entry : entries_)
        if (entry.level == level) out.push_back(entry.text);
    return out;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

bool LogCapture::ContainsPart(LogLevel level, std::string_view part) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(part) != std::string::npos;
    });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
