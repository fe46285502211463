/*
 * Turns each entry into a prefixed line and sends it to standard error, then either to the
 * attached captures or to a log.txt that is opened on demand, stamped with local time and rotated
 * by size. All of it shares one process-wide LogState, and the public functions that touch that
 * state lock its mutex first. The helpers that receive a LogState expect the lock to be held
 * already and must not log through Log themselves, because the mutex is not recursive and the
 * thread would block on itself.
 */
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DataFolder.h"

namespace engine {

namespace {

// One lock guards the sinks and the capture list, so a background thread's entry is never torn.
struct LogState {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    std::FILE* file = nullptr;
    // Remembers a failed open, so later entries neither retry nor repeat the warning until the
    // generation changes or CloseFile clears it.
    bool fileFailed = false;
    // The DataFolder generation at the last open attempt, whether or not it succeeded.
    uint64_t fileGeneration = 0;
    std::filesystem::path folder;
    // Size of the current log.txt, kept as a running count so the limit check needs no file system
    // call per entry.
    uint64_t fileBytes = 0;
    uint64_t fileLimit = Log::kDefaultFileLimit;
    std::set<std::filesystem::path> startedFolders;  // folders whose log this run has already rotated
    bool echo = true;
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: static destructors may still log
    return *state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        default:
            return "[info] ";
    }
}

// Local wall-clock time to the millisecond: "2026-12-26 15:35:56.123 ".
std::string Stamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // For a four-digit year strftime returns 19, so the milliseconds start there and the stamp is
    // 24 characters, well inside the buffer.
    std::snprintf(text + length, sizeof text - length, ".%03d ", static_cast<int>(millis));
    return text;
}

void WriteToFile(LogState& state, const std::string& line) {
    const std::string stamped = Stamp() + line;
    std::fwrite(stamped.data(), 1, stamped.size(), state.file);
    // Flushed per entry, so the last lines before a crash are not left in the stdio buffer.
    std::fflush(state.file);
    state.fileBytes += stamped.size();
}

// Starts a fresh log.txt, the one there before becoming log.prev.txt, with a line naming the version.
void StartFile(LogState& state, const char* header) {
    // The rename error is dropped because a folder with no earlier log.txt is an ordinary case.
    std::error_code ignored;
    std::filesystem::rename(state.folder / "log.txt", state.folder / "log.prev.txt", ignored);
    state.file = std::fopen((state.folder / "log.txt").string().c_str(), "w");
    state.fileBytes = 0;
    if (state.file != nullptr)
        WriteToFile(state, std::string("[info] ") + header + AppInfo::Version() + "\n");
}

// Opens log.txt lazily, and again after the data folder moved (a test or --data-dir override). The first
// open of a folder in a run rotates its log; a later one appends.
std::FILE* LogFile(LogState& state) {
    uint64_t generation = DataFolder::Generation();
    if (state.file != nullptr && state.fileGeneration == generation) return state.file;
    if (state.fileFailed && state.fileGeneration == generation) return nullptr;
    if (state.file != nullptr) std::fclose(state.file);
    state.file = nullptr;
    state.fileGeneration = generation;
    state.folder = DataFolder::PathQuiet();
    if (!state.folder.empty()) {
        // insert reports true only for a folder not yet seen in this run, so reopening after
        // CloseFile appends instead of pushing this run's own log into log.prev.txt.
        if (state.startedFolders.insert(state.folder).second) {
            StartFile(state, "run started, version ");
        } else {
            state.file = std::fopen((state.folder / "log.txt").string().c_str(), "a");
            std::error_code ignored;
            state.fileBytes =
                state.file != nullptr ? std::filesystem::file_size(state.folder / "log.txt", ignored) : 0;
        }
    }
    state.fileFailed = state.file == nullptr;
    if (state.fileFailed)
        std::fputs("[warning] cannot open log.txt in the data folder; logging to standard error only\n",
                   stderr);
    return state.file;
}

// A long run keeps its newest entries: past the limit the log rotates again.
void KeepWithinLimit(LogState& state) {
    // Checked after the write, so a file may pass the limit by its last entry: with a limit of
    // 1000, a file at 990 that takes a 60-byte line reaches 1050 and is then rotated.
    if (state.fileBytes < state.fileLimit) return;
    std::fclose(state.file);
    StartFile(state, "log continued from log.prev.txt, version ");
    state.fileFailed = state.file == nullptr;
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::string line = Prefix(level);
    line.append(text);
    line += '\n';
    if (state.echo) std::fwrite(line.data(), 1, line.size(), stderr);
    // Returning here keeps LogFile from being called at all, so a captured entry neither opens nor
    // rotates a file. Captures get the bare text, without prefix or newline.
    if (!state.captures.empty()) {
        for (LogCapture* capture : state.captures) capture->Add(level, text);
        return;
    }
    if (LogFile(state) != nullptr) {
        WriteToFile(state, line);
        KeepWithinLimit(state);
    }
}

// Applies from the next entry written to the file; with 0, each such entry is followed by a
// rotation.
void Log::SetFileLimit(uint64_t bytes) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.fileLimit = bytes;
}

void Log::EchoToStandardError(bool echo) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file != nullptr) std::fclose(state.file);
    state.file = nullptr;
    // Forgetting the failure lets the next entry try the folder again even if its generation is
    // unchanged.
    state.fileFailed = false;
}

const char* EnumMemberName(LogLevel value) {
    switch (value) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    // Reached for a value outside the enum, so callers must be ready for null.
    return nullptr;
}

void Log::Attach(LogCapture* capture) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(capture);
}

void Log::Detach(LogCapture* capture) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, capture);
}

}  // namespace engine
