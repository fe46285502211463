/*
 * Base fixture that points the engine's data folder at a temporary directory of the test's own. A
 * derived fixture that overrides SetUp or TearDown must call these too, SetUp first and TearDown
 * last.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/platform/DataFolder.h"
#include "support/TestTemp.h"

// A fresh, empty data folder per test, with the log captured; removed afterwards.
class TempDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterised tests have slashes in their names, which would nest folders.
        for (char& c : name)
            if (c == '/') c = '_';
        // The process id keeps test programs running side by side apart.
        folder = engine::TestTemp() / ("data-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(folder);
        engine::DataFolder::Override(folder);
        // Compare paths in the form the engine itself reports.
        folder = engine::DataFolder::Path();
    }

    void TearDown() override {
        engine::DataFolder::Override({});
        std::filesystem::remove_all(folder);
    }

    // Names of the files in the folder, sorted.
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder;
    engine::LogCapture log;
};
