#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file reads and writes. Failures are logged as errors and reported through the return value;
// nothing here throws.
class Files {
public:
    static bool Exists(const std::filesystem::path& path);
    // The whole file, or nothing when it is missing (no log) or cannot be read (an error is logged).
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    static std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path);
    // Replaces the file as a whole: writes a temporary file in the same folder, flushes it to the disk and
    // renames it over the target, so a crash or a failed write leaves the old file as it was. Returns false
    // (and logs an error) on failure, leaving no temporary file behind.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
    // WriteAtomic's two ends, for a file written in pieces in between (from several threads: with pwrite).
    // Opens a new temporary file for `path` (its name in `temp`); -1 (and an error logged) on failure.
    static int OpenTemporary(const std::filesystem::path& path, std::filesystem::path& temp);
    // Flushes and closes `fd` and renames `temp` over `path`; given a `failure` met while writing, or on
    // one of its own, it removes the temporary instead and logs the error. True when `path` was replaced.
    static bool CommitTemporary(int fd, const std::filesystem::path& temp, const std::filesystem::path& path,
                                std::string failure = {});
    // Removes the temporary files that interrupted WriteAtomic calls for this path left behind (those of
    // processes no longer running, and any of this process's id, which cannot be in use before its first
    // write). Returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& path);
    // Removes the file; true when it is gone afterwards (a missing file counts as removed).
    static bool Delete(const std::filesystem::path& path);
};

}  // namespace engine
