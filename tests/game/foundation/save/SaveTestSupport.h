#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/UtcClock.h"
#include "support/TestTemp.h"

namespace game::testing {

// A fresh folder per test, a log capture (which also keeps the log out of the folder) and a UTC clock
// that reads `ticks`.
class SaveTest : public ::testing::Test {
protected:
    static constexpr int64_t kCreated = 638700000000000000;
    static constexpr int64_t kSaved = 638700000000010000;

    void SetUp() override {
        static std::atomic<int> serial{0};
        dir = engine::TestTemp() /
              ("zv_foundation_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ticks = kCreated;
        engine::UtcClock::Inject([this] { return ticks; });
    }
    void TearDown() override {
        engine::UtcClock::Reset();
        std::filesystem::remove_all(dir);
    }

    static std::string Fixture(const std::string& name) {
        return ReadFile(std::filesystem::path(ZV_TEST_DATA_DIR) / "save" / name);
    }

    // A golden file with the build's version text put in for "@VERSION@".
    static std::string Golden(const std::string& name) {
        std::string text = Fixture(name);
        const std::string marker = "@VERSION@";
        text.replace(text.find(marker), marker.size(), engine::AppInfo::Version());
        return text;
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    std::filesystem::path dir;
    int64_t ticks = 0;
    engine::LogCapture log;
};

}  // namespace game::testing
