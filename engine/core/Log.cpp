#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/platform/DataFolder.h"

namespace engine {

namespace {

// One lock guards the sinks and the capture list, so a background thread's entry is never torn.
struct LogState {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    std::FILE* file = nullptr;
    bool fileFailed = false;
    uint64_t fileGeneration = 0;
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

// Opens log.txt lazily, and again after the data folder moved (a test or --data-dir override).
std::FILE* LogFile(LogState& state) {
    uint64_t generation = DataFolder::Generation();
    if (state.file != nullptr && state.fileGeneration == generation) return state.file;
    if (state.fileFailed && state.fileGeneration == generation) return nullptr;
    if (state.file != nullptr) std::fclose(state.file);
    state.file = nullptr;
    state.fileGeneration = generation;
    std::filesystem::path folder = DataFolder::PathQuiet();
    state.file = folder.empty() ? nullptr : std::fopen((folder / "log.txt").string().c_str(), "a");
    state.fileFailed = state.file == nullptr;
    if (state.fileFailed)
        std::fputs("[warning] cannot open log.txt in the data folder; logging to standard error only\n",
                   stderr);
    return state.file;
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
    std::fwrite(line.data(), 1, line.size(), stderr);
    if (!state.captures.empty()) {
        for (LogCapture* capture : state.captures) capture->Add(level, text);
        return;
    }
    if (std::FILE* file = LogFile(state)) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fflush(file);
    }
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file != nullptr) std::fclose(state.file);
    state.file = nullptr;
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
