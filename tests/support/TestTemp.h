#pragma once

#include <filesystem>
#include <system_error>

namespace engine {

// Where tests keep their temporary folders: inside the build folder, never the system's temporary folder.
// Each test names its own folder below it (with the process id when tests run side by side) and removes it.
inline std::filesystem::path TestTemp() {
    const std::filesystem::path root = ZV_TEST_TEMP_DIR;
    std::error_code error;
    std::filesystem::create_directories(root, error);
    return root;
}

}  // namespace engine
