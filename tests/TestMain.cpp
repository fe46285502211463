// ctest runs each test case as a process of its own, several at once: each case gets a data folder of
// its own inside the one named for its executable, so no case deletes or reads another's save.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (const char* base = std::getenv("ZV_DATA_DIR"); base != nullptr && *base != '\0') {
        std::string name = GTEST_FLAG_GET(filter);
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') c = '_';
        if (name.find_first_not_of('.') == std::string::npos) name = "_";  // never the folder or its parent
        const std::string folder = (std::filesystem::path(base) / name).string();
        setenv("ZV_DATA_DIR", folder.c_str(), 1);
    }
    return RUN_ALL_TESTS();
}
