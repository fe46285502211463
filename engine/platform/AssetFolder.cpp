/*
 * Turns several possible places into one existing folder, or a message saying why there is none. A
 * folder named by flag or environment variable is final: if it does not exist, the search ends
 * with an error instead of trying the next source. Nothing is cached, so each call looks at the
 * disk again.
 */
#include "engine/platform/AssetFolder.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {
bool IsFolder(const std::filesystem::path& path) {
    // The error_code overload keeps a path that cannot be examined from throwing; it counts as no
    // folder.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

AssetFolder::Found Named(const std::filesystem::path& folder, const std::string& source) {
    if (IsFolder(folder)) return {std::filesystem::absolute(folder).lexically_normal(), {}};
    return {{}, "the asset folder " + folder.string() + " (" + source + ") does not exist"};
}
}  // namespace

AssetFolder::Found AssetFolder::Find(const std::filesystem::path& fromFlag,
                                     const std::filesystem::path& executableFolder,
                                     const std::vector<std::filesystem::path>& besideExecutable) {
    if (!fromFlag.empty()) return Named(fromFlag, "given with --assets");
    if (const char* env = std::getenv("ZV_ASSET_DIR"); env != nullptr && *env != '\0')
        return Named(env, "given in ZV_ASSET_DIR");
    std::string tried;
    for (const std::filesystem::path& relative : besideExecutable) {
        // Folds dots without asking the disk: /opt/game/bin with ../assets becomes
        // /opt/game/assets, which is also the text the error message lists.
        const std::filesystem::path candidate = (executableFolder / relative).lexically_normal();
        if (IsFolder(candidate)) return {candidate, {}};
        tried += (tried.empty() ? "" : ", ") + candidate.string();
    }
    return {{},
            "no asset folder beside the executable (looked for " + tried +
                "); name one with --assets DIR or ZV_ASSET_DIR"};
}

std::filesystem::path AssetFolder::ExecutableFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && !self.empty()) return self.parent_path();
    if (argv0 == nullptr) return std::filesystem::current_path(error);
    return std::filesystem::absolute(std::filesystem::path(argv0), error).parent_path();
}

}  // namespace engine
