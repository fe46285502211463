#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class LogCapture;

enum class LogLevel : int32_t { Info = 0, Warning = 1, Error = 2 };

// The game's one logger. Every entry goes to the live LogCaptures (tests), to standard error with a level
// prefix, and to "log.txt" in the data folder with the local time before the prefix (standard error only
// when that folder cannot be written). The file is started on the first entry of a run: the previous run's
// log becomes "log.prev.txt" and the first line names the version. Past a size limit it rotates the same
// way, so the two files stay bounded. While a capture is alive the file is left alone, so tests never
// write into a player's data folder. Safe to call from any thread; entries are never interleaved.
class Log {
public:
    // Logs one entry at the given level; the text is used exactly as given.
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Closes the log file; the next entry opens it again, in the data folder current at that time.
    static void CloseFile();
    // The size at which log.txt is rotated during a run.
    static constexpr uint64_t kDefaultFileLimit = 4 * 1024 * 1024;
    static void SetFileLimit(uint64_t bytes);
    // Whether entries are also written to standard error (on by default; fuzzing turns it off).
    static void EchoToStandardError(bool echo);

private:
    friend class LogCapture;
    static void Attach(LogCapture* capture);
    static void Detach(LogCapture* capture);
};

const char* EnumMemberName(LogLevel value);

}  // namespace engine
