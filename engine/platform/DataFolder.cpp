/*
 * Keeps one process-wide answer to where the program's files go, worked out on first use and then
 * reused under a mutex. Path and PathQuiet both go through Resolve, which picks the folder and
 * creates it. Override and Refresh touch no disk: they drop the stored answer and raise the
 * generation, and the next request chooses again.
 */
#include "engine/platform/DataFolder.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {

struct FolderState {
    std::mutex mutex;
    std::filesystem::path overridden;
    std::filesystem::path resolved;
    bool isResolved = false;
    // Atomic so that Generation can be polled without taking the mutex.
    std::atomic<uint64_t> generation{1};
};

FolderState& State() {
    static FolderState* state = new FolderState();  // outlives static destructors that may log
    return *state;
}

std::filesystem::path Choose(const FolderState& state) {
    if (!state.overridden.empty()) return state.overridden;
    if (const char* env = std::getenv("ZV_DATA_DIR"); env != nullptr && *env != '\0') return env;
    return Platform::Current().UserDataFolder(AppInfo::Name());
}

// Resolves and creates the folder once per override; returns the creation error, if any.
std::filesystem::path Resolve(std::error_code& error) {
    FolderState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.isResolved) {
        state.resolved = Choose(state);
        // Not named yet (no program name): ask again next time rather than stay without a folder.
        state.isResolved = !state.resolved.empty();
        // Only the call that resolves the folder can set error. Later calls return the stored path
        // with no error, so Path does not repeat the message at every use.
        if (!state.resolved.empty()) std::filesystem::create_directories(state.resolved, error);
    }
    return state.resolved;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    std::error_code error;
    std::filesystem::path path = Resolve(error);
    // Resolve has released the mutex by now; logging while holding it could deadlock, as the
    // logger itself asks for this folder through PathQuiet.
    if (path.empty()) {
        Log::Error(AppInfo::Name().empty() ? "The data folder could not be named: the program has no name yet"
                                           : "The data folder could not be named: no home folder is known");
    }
    if (error) Log::Error("Cannot create the data folder " + path.string() + ": " + error.message());
    return path;
}

std::filesystem::path DataFolder::PathQuiet() {
    std::error_code error;
    return Resolve(error);
}

std::filesystem::path DataFolder::File(const std::filesystem::path& name) {
    return Path() / name;
}

void DataFolder::Override(const std::filesystem::path& dir) {
    FolderState& state = State();
    std::lock_guard lock(state.mutex);
    state.overridden = dir;
    state.isResolved = false;
    // Raised while the lock is held: a caller that sees the new number and asks for the path waits
    // for the lock, then gets the new choice.
    state.generation.fetch_add(1);
}

void DataFolder::Refresh() {
    FolderState& state = State();
    std::lock_guard lock(state.mutex);
    state.isResolved = false;
    state.generation.fetch_add(1);
}

uint64_t DataFolder::Generation() {
    return State().generation.load();
}

}  // namespace engine
