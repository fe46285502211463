#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/DataFolder.h"
#include "support/TestTemp.h"

using engine::Log;
using engine::LogCapture;
using engine::LogEntry;
using engine::LogLevel;

TEST(Log, NestedCapturesEachSeeTheirOwnLifetime) {
    auto outer = std::make_unique<LogCapture>();
    Log::Info("one");
    auto inner = std::make_unique<LogCapture>();
    Log::Warning("two");
    outer.reset();  // the outer one ends first
    Log::Error("three");
    EXPECT_EQ(inner->Entries(),
              (std::vector<LogEntry>{{LogLevel::Warning, "two"}, {LogLevel::Error, "three"}}));
    EXPECT_TRUE(inner->Contains(LogLevel::Error, "three"));
    EXPECT_FALSE(inner->Contains(LogLevel::Info, "three"));
}

TEST(Log, EntriesFromOtherThreadsArriveWhole) {
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                Log::Info("thread " + std::to_string(t) + " entry " + std::to_string(i));
        });
    for (std::thread& thread : threads) thread.join();
    std::vector<std::string> texts = capture.Texts(LogLevel::Info);
    ASSERT_EQ(texts.size(), 200u);
    for (int t = 0; t < 4; ++t)
        EXPECT_TRUE(capture.Contains(LogLevel::Info, "thread " + std::to_string(t) + " entry 49"));
}

// Without a capture the log goes to log.txt in the data folder, and follows the folder when it moves.
TEST(Log, WritesTheFileInTheDataFolderWithLevelPrefixes) {
    std::filesystem::path root =
        engine::TestTemp() / ("zv-log-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    auto readLog = [](const std::filesystem::path& dir) {
        std::ifstream in(dir / "log.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };

    engine::DataFolder::Override(root / "first");
    Log::Info("hello");
    Log::Warning("careful");
    engine::DataFolder::Override(root / "second");
    Log::Error("moved");
    {
        LogCapture capture;
        Log::Info("captured only");
    }
    // A folder that cannot exist (below a plain file) leaves standard error only, without failing.
    std::ofstream(root / "plain-file") << "x";
    engine::DataFolder::Override(root / "plain-file" / "sub");
    Log::Info("to standard error");
    Log::CloseFile();
    engine::DataFolder::Override({});

    EXPECT_EQ(readLog(root / "first"), "[info] hello\n[warning] careful\n");
    EXPECT_EQ(readLog(root / "second"), "[error] moved\n");
    std::filesystem::remove_all(root);
}
