/*
 * Exercises the Platform interface through HeadlessPlatform, which records requests such as opened
 * addresses and the window title so that a test can read them back. Folder names and languages
 * come from environment variables, so those tests change the variables through ScopedEnv for one
 * scope at a time. The installed platform and the program name are shared by the whole process,
 * and the tests that change them put them back before they end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HeadlessPlatform.h"
#include "support/TestTemp.h"

namespace engine {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied before the change, since the pointer from getenv may not survive it.
    // A null value removes the variable, which is not the same as setting it to empty text.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Kept as a bare pointer and used again in the destructor, so the name must outlive the
    // object; a string literal does.
    const char* name_;
    // Empty when the variable did not exist, in which case the destructor removes it again.
    std::optional<std::string> old_;
};

TEST(Platform, OpensOnlyPlainWebAddresses) {
    const struct {
        const char* url;
        bool web;
    } cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"ftp://example.org", false},
    };
    HeadlessPlatform platform;
    LogCapture log;
    for (const auto& c : cases) {
        EXPECT_EQ(Platform::IsWebAddress(c.url), c.web) << c.url;
        EXPECT_EQ(platform.OpenUrl(c.url), c.web) << c.url;
    }
    // Only the web addresses reached the system; each refusal says why.
    ASSERT_EQ(platform.openedUrls().size(), 2u);
    EXPECT_EQ(platform.openedUrls()[1], "HTTP://example.org");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Not opening \"file:///etc/passwd\": only http and https addresses are opened"));
}

TEST(Platform, TheInstalledOneAnswersAndTheHeadlessOneIsThereOtherwise) {
    // Fetched before anything is installed, so it is the default one and can be compared by
    // address later.
    Platform& fallback = Platform::Current();
    ASSERT_NE(dynamic_cast<HeadlessPlatform*>(&fallback), nullptr);
    HeadlessPlatform installed;
    Platform::Install(&installed);
    EXPECT_EQ(&Platform::Current(), &installed);
    Platform::Current().OpenUrl("https://example.org");
    // Must come before the local platform goes out of scope, or Current would return a dangling
    // reference. Null brings the default back.
    Platform::Install(nullptr);
    EXPECT_EQ(&Platform::Current(), &fallback);
    EXPECT_EQ(installed.openedUrls().size(), 1u);
}

TEST(HeadlessPlatform, NamesTheUserFolderAsTheDesktopDoes) {
    HeadlessPlatform platform;
    {
        // The inner scope ends before the next part, which needs the variable gone to reach the
        // HOME rule.
        ScopedEnv data("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(platform.UserDataFolder("Some Game"), std::filesystem::path("/data/home/Some Game"));
        EXPECT_EQ(platform.UserDataFolder(""), std::filesystem::path());
    }
    ScopedEnv data("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(platform.UserDataFolder("Some Game"),
              std::filesystem::path("/home/player/.local/share/Some Game"));
}

TEST(HeadlessPlatform, DataFolderIsNamedAfterTheProgram) {
    // Cleared so that a value from the outer environment cannot take part in the result.
    ScopedEnv dataDir("ZV_DATA_DIR", nullptr);
    ScopedEnv data("XDG_DATA_HOME", TestTemp().c_str());
    // The name belongs to the process, so it is kept here and put back at the end for the tests
    // that follow.
    const std::string before = AppInfo::Name();
    LogCapture log;
    AppInfo::SetName("");
    EXPECT_EQ(DataFolder::PathQuiet(), std::filesystem::path());
    AppInfo::SetName("Named Game");
    const std::filesystem::path folder = DataFolder::PathQuiet();
    EXPECT_EQ(folder, TestTemp() / "Named Game");
    // Asking for the path also created the folder, which is why the test removes it afterwards.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::remove_all(folder);
    AppInfo::SetName(before);
}

TEST(HeadlessPlatform, ReadsLanguagesFromTheLocaleEnvironment) {
    // LC_ALL, when set, decides alone: "fr_FR@euro" gives just fr although LANGUAGE and LANG are
    // set. Otherwise LANGUAGE is split at its colons and LANG is added at the end, so "ar:en_GB"
    // with de_DE gives ar, en, de. C and POSIX name no language.
    const struct {
        const char* all;
        const char* language;
        const char* messages;
        const char* lang;
        std::vector<std::string> codes;
    } cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de"}},
        {nullptr, "ar:en_GB", nullptr, "de_DE.UTF-8", {"ar", "en", "de"}},
        {nullptr, nullptr, "ckb_IQ", "en_US.UTF-8", {"ckb", "en"}},
        {"fr_FR@euro", "ar", nullptr, "de_DE", {"fr"}},
        {nullptr, nullptr, nullptr, "C.UTF-8", {}},
        {nullptr, nullptr, nullptr, "POSIX", {}},
        {nullptr, nullptr, nullptr, nullptr, {}},
    };
    for (const auto& c : cases) {
        // All four are set or cleared in each round, so the locale of the machine running the test
        // does not leak in.
        ScopedEnv all("LC_ALL", c.all), language("LANGUAGE", c.language), messages("LC_MESSAGES", c.messages),
            lang("LANG", c.lang);
        EXPECT_EQ(HeadlessPlatform().PreferredLanguages(), c.codes) << (c.lang ? c.lang : "(no LANG)");
    }
    HeadlessPlatform fixed;
    fixed.SetPreferredLanguages(std::vector<std::string>{"ku"});
    EXPECT_EQ(fixed.PreferredLanguages(), std::vector<std::string>{"ku"});
}

TEST(HeadlessPlatform, ReadsTheMachineAndKeepsWindowRequests) {
    HeadlessPlatform platform;
    const SystemInfoData info = platform.SystemInfo();
    // Finding the text at position 0 is a prefix test; the rest of the string depends on the
    // machine.
    EXPECT_EQ(info.operatingSystem.rfind("Linux ", 0), 0u) << info.operatingSystem;
    EXPECT_NE(info.processor.find(" threads)"), std::string::npos) << info.processor;
    EXPECT_GT(info.memoryMB, 0);
    EXPECT_EQ(platform.OperatingSystemName(), "Linux");

    platform.SetInternetReachable(false);
    EXPECT_FALSE(platform.InternetReachable());

    platform.SetWindowTitle("A Title");
    EXPECT_EQ(platform.windowTitle(), "A Title");
    LogCapture log;
    EXPECT_FALSE(platform.SetWindowIcon("/nonexistent/icon.svg"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The window icon /nonexistent/icon.svg cannot be read"));
    // A refused icon is not remembered, so the stored path is still empty.
    EXPECT_EQ(platform.windowIcon(), std::filesystem::path());
}

}  // namespace
}  // namespace engine
