#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/AppInfo.h"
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

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each line without its time stamp, which must be there ("2026-12-26 15:35:56.123 ").
std::vector<std::string> Unstamped(const std::string& text) {
    static const std::regex stamp(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        EXPECT_TRUE(std::regex_search(line, stamp)) << line;
        lines.push_back(std::regex_replace(line, stamp, ""));
    }
    return lines;
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::remove_all(root); }
    void TearDown() override {
        Log::CloseFile();
        Log::SetFileLimit(Log::kDefaultFileLimit);
        engine::DataFolder::Override({});
        std::filesystem::remove_all(root);
    }
    const std::filesystem::path root = engine::TestTemp() / ("zv-log-test-" + std::to_string(::getpid()));
    const std::string header = "[info] run started, version " + engine::AppInfo::Version();
};

// Without a capture the log goes to log.txt in the data folder, and follows the folder when it moves. Each
// folder's log starts with the version; the previous run's log is kept as log.prev.txt.
TEST_F(LogFileTest, WritesStampedLinesAfterARunHeaderAndKeepsThePreviousRun) {
    std::filesystem::create_directories(root / "first");
    std::ofstream(root / "first" / "log.txt") << "the previous run\n";

    engine::DataFolder::Override(root / "first");
    Log::Info("hello");
    Log::Warning("careful");
    engine::DataFolder::Override(root / "second");
    Log::Error("moved");
    {
        LogCapture capture;
        Log::Info("captured only");
    }
    engine::DataFolder::Override(root / "first");
    Log::Info("back again");  // the same run: appended, not rotated
    // A folder that cannot exist (below a plain file) leaves standard error only, without failing.
    std::ofstream(root / "plain-file") << "x";
    engine::DataFolder::Override(root / "plain-file" / "sub");
    Log::Info("to standard error");
    Log::CloseFile();

    EXPECT_EQ(Unstamped(ReadText(root / "first" / "log.txt")),
              (std::vector<std::string>{header, "[info] hello", "[warning] careful", "[info] back again"}));
    EXPECT_EQ(ReadText(root / "first" / "log.prev.txt"), "the previous run\n");
    EXPECT_EQ(Unstamped(ReadText(root / "second" / "log.txt")),
              (std::vector<std::string>{header, "[error] moved"}));
}

// A long run rotates its log past the size limit, so the two files stay bounded and the newest entries stay.
TEST_F(LogFileTest, RotatesPastTheSizeLimit) {
    engine::DataFolder::Override(root);
    Log::SetFileLimit(400);
    for (int i = 0; i < 40; ++i) Log::Info("entry number " + std::to_string(i));
    Log::CloseFile();

    for (const char* name : {"log.txt", "log.prev.txt"})
        EXPECT_LE(std::filesystem::file_size(root / name), 400u + 64u) << name;
    const std::vector<std::string> lines = Unstamped(ReadText(root / "log.txt"));
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().starts_with("[info] log continued from log.prev.txt, version "))
        << lines.front();
    EXPECT_EQ(lines.back(), "[info] entry number 39");
}
