#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

// Where the game keeps its files (save, preferences, log). By default the platform's per-user folder for
// the program's name (AppInfo::Name); the environment variable ZV_DATA_DIR replaces it, and Override (the
// --data-dir flag, tests) replaces both. The folder is created when first asked for.
class DataFolder {
public:
    // The folder, created if missing (an error is logged when it cannot be). Empty only when no folder
    // could be named at all.
    static std::filesystem::path Path();
    // A file inside the folder.
    static std::filesystem::path File(const std::filesystem::path& name);

    // Uses dir from now on; an empty dir returns to ZV_DATA_DIR or the default.
    static void Override(const std::filesystem::path& dir);
    // Names the folder again on next use (the program's name changed).
    static void Refresh();

    // Path() without logging, for the logger itself.
    static std::filesystem::path PathQuiet();
    // Changes whenever the folder changes, so holders of open files know to reopen them.
    static uint64_t Generation();
};

}  // namespace engine
