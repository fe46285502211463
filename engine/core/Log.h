#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class LogCapture;

enum class LogLevel : int32_t { Info = 0, Warning = 1, Error = 2 };

// The game's one logger. Every entry goes to the live LogCaptures (tests), to standard error with a level
// prefix, and to "log.txt" in the data folder, opened on the first entry (standard error only when that
// folder cannot be written). While a capture is alive the file is left alone, so tests never write into a
// player's data folder. Safe to call from any thread; entries are never interleaved.
class Log {
public:
    // Logs one entry at the given level; the text is used exactly as given.
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Closes the log file; the next entry opens it again, in the data folder current at that time.
    static void CloseFile();

private:
    friend class LogCapture;
    static void Attach(LogCapture* capture);
    static void Detach(LogCapture* capture);
};

const char* EnumMemberName(LogLevel value);

}  // namespace engine
