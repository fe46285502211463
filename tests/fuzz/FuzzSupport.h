#pragma once
// What every fuzz target shares: a scratch folder of its own (in memory under /dev/shm where there is one,
// since the loaders flush every write to the disk; else in the folder it runs in), the data folder pointed
// there, and the log kept off standard error.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace fuzz {

inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::current_path()) /
        ("zv-fuzz-scratch-" + std::to_string(::getpid()));
    return folder;
}

// An empty scratch folder, made anew for each input.
inline const std::filesystem::path& EmptyScratch() {
    std::filesystem::remove_all(Scratch());
    std::filesystem::create_directories(Scratch());
    return Scratch();
}

inline void Setup() {
    engine::Log::EchoToStandardError(false);
    EmptyScratch();
    engine::DataFolder::Override(Scratch());
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(Scratch(), ignored);
    });
}

// A plain write: the input needs no flush to the disk.
inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of the code under test: reported like a crash.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

}  // namespace fuzz
