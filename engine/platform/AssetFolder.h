#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Finds the folder a program reads its assets from, so a build runs wherever it was built, copied or
// installed to: a folder named on the command line wins, then the environment variable ZV_ASSET_DIR, then
// the first of the given places relative to the executable's own folder that exists.
class AssetFolder {
public:
    struct Found {
        std::filesystem::path folder;  // empty when none was found
        std::string error;             // why not, naming what was tried
    };
    // `fromFlag` may be empty (no flag); `besideExecutable` holds paths relative to executableFolder.
    static Found Find(const std::filesystem::path& fromFlag, const std::filesystem::path& executableFolder,
                      const std::vector<std::filesystem::path>& besideExecutable);
    // The running executable's folder (from /proc/self/exe, else `argv0`'s folder).
    static std::filesystem::path ExecutableFolder(const char* argv0);
};

}  // namespace engine
