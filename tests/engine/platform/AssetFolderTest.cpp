/*
 * Checks where AssetFolder::Find looks for the assets: a folder given by flag goes before
 * ZV_ASSET_DIR, which goes before the paths tried beside the executable. The fixture lays out a
 * scratch tree and clears the variable before each test, so a test sets just the inputs it is
 * about. Find answers with a folder or an error text, and the tests read both.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/AssetFolder.h"
#include "support/TestTemp.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A build folder and an installed tree side by side: bin/game beside assets/ in one, bin/ and
// share/game/assets in the other.
class AssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's trees.
        root = TestTemp() / ("assets-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "build" / "assets");
        fs::create_directories(root / "prefix" / "bin");
        fs::create_directories(root / "prefix" / "share" / "game" / "assets");
        fs::create_directories(root / "elsewhere");
        // Copied into a string before the variable is cleared, because the pointer from getenv may
        // not outlive a change to the environment.
        if (const char* env = std::getenv("ZV_ASSET_DIR")) saved = env;
        unsetenv("ZV_ASSET_DIR");
    }
    void TearDown() override {
        if (saved) setenv("ZV_ASSET_DIR", saved->c_str(), 1);
        fs::remove_all(root);
    }

    // Taken relative to the executable's folder. From prefix/bin the second entry leads to
    // prefix/share/game/assets, and the table expects it without the "..", since path comparison
    // does not resolve dots.
    const std::vector<fs::path> beside{"assets", "../share/game/assets"};
    fs::path root;
    std::optional<std::string> saved;
};

TEST_F(AssetFolderTest, FlagThenEnvironmentThenBesideTheExecutable) {
    const struct {
        const char* name;
        fs::path flag;
        const char* env;
        fs::path executable;
        fs::path found;
    } cases[] = {
        {"build folder", {}, nullptr, root / "build", root / "build" / "assets"},
        {"installed", {}, nullptr, root / "prefix" / "bin", root / "prefix" / "share" / "game" / "assets"},
        {"environment", {}, "elsewhere", root / "build", root / "elsewhere"},
        {"flag over environment", root / "prefix" / "bin", "elsewhere", root / "build",
         root / "prefix" / "bin"},
    };
    // Each round sets or clears the variable itself, so no case depends on the one before it.
    for (const auto& c : cases) {
        const fs::path env = root / (c.env ? c.env : "");
        if (c.env) {
            setenv("ZV_ASSET_DIR", env.c_str(), 1);
        } else {
            unsetenv("ZV_ASSET_DIR");
        }
        const AssetFolder::Found found = AssetFolder::Find(c.flag, c.executable, beside);
        EXPECT_EQ(found.folder, c.found) << c.name;
        EXPECT_EQ(found.error, "") << c.name;
    }
}

TEST_F(AssetFolderTest, NamesWhatWasTriedWhenNothingIsThere) {
    AssetFolder::Found found = AssetFolder::Find({}, root / "elsewhere", beside);
    EXPECT_EQ(found.folder, fs::path());
    // The message must name a path that was tried and the flag that would help.
    EXPECT_NE(found.error.find((root / "elsewhere" / "assets").string()), std::string::npos) << found.error;
    EXPECT_NE(found.error.find("--assets DIR"), std::string::npos) << found.error;

    // A named folder that does not exist is an error, not a reason to look elsewhere.
    found = AssetFolder::Find(root / "missing", root / "build", beside);
    EXPECT_EQ(found.folder, fs::path());
    EXPECT_EQ(found.error,
              "the asset folder " + (root / "missing").string() + " (given with --assets) does not exist");
    // The variable is taken as strictly as the flag: build/assets exists beside the executable
    // here, yet the missing folder is reported.
    setenv("ZV_ASSET_DIR", (root / "gone").c_str(), 1);
    found = AssetFolder::Find({}, root / "build", beside);
    EXPECT_EQ(found.error,
              "the asset folder " + (root / "gone").string() + " (given in ZV_ASSET_DIR) does not exist");
}

TEST(AssetFolder, FindsTheRunningExecutablesFolder) {
    const fs::path folder = AssetFolder::ExecutableFolder(nullptr);
    // Looks for the test program itself, so this name must match the built executable.
    EXPECT_TRUE(fs::exists(folder / "test_engine_platform")) << folder;
}

}  // namespace
}  // namespace engine
