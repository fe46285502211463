/*
 * Exercises the static preference store against a real JSON file in a fresh folder, and in its
 * in-memory mode. A test sets values or writes a file by hand, then calls UseDefaultFile, which
 * makes the store read the disk again as a new run would. Warnings are read from the log that the
 * base fixture captures. The store is shared by the whole process, so the fixture chooses its mode
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempDataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace {

using engine::Files;
using engine::LogLevel;
using engine::Preferences;

class PreferencesTest : public TempDataFolder {
protected:
    void SetUp() override {
        // The base goes first: it redirects the data folder, from which both the path below and
        // the store's default file follow.
        TempDataFolder::SetUp();
        file = folder / "preferences.json";
        Preferences::UseDefaultFile();
    }
    void TearDown() override {
        // Leave the file before the base class deletes its folder, and carry no values into the
        // next test.
        Preferences::UseMemory();
        TempDataFolder::TearDown();
    }
    std::filesystem::path file;
};

}  // namespace

TEST_F(PreferencesTest, ValuesSurviveSaveAndTheNextRun) {
    EXPECT_EQ(Preferences::GetInt("ContainerLabel_production", 1), 1);
    Preferences::SetInt("ContainerLabel_production", 0);
    Preferences::SetFloat("MasterVolume_production", 0.1f);
    Preferences::SetFloat("Whole", 2.0f);
    Preferences::SetString("LanguageCode_production", "ku \"sorani\"");
    Preferences::SetInt("Gone", 5);
    Preferences::DeleteKey("Gone");
    ASSERT_TRUE(Preferences::Save());
    // Keys come out sorted, not in the order they were set. The whole float keeps its ".0", which
    // lets it load as a float and not as an int.
    EXPECT_EQ(Files::ReadText(file),
              R"({"ContainerLabel_production":0,"LanguageCode_production":"ku \"sorani\"",)"
              R"("MasterVolume_production":0.1,"Whole":2.0})");

    Preferences::UseDefaultFile();  // as the next run would
    EXPECT_EQ(Preferences::GetInt("ContainerLabel_production", 1), 0);
    EXPECT_EQ(Preferences::GetFloat("MasterVolume_production", 1.0f), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("Whole"), 2.0f);
    EXPECT_EQ(Preferences::GetString("LanguageCode_production"), "ku \"sorani\"");
    EXPECT_FALSE(Preferences::HasKey("Gone"));
    // A key read as another type than it holds gives the default.
    EXPECT_EQ(Preferences::GetInt("Whole", -1), -1);
    EXPECT_EQ(Preferences::GetString("ContainerLabel_production", "none"), "none");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheDefaultsApply) {
    // Cut off before the closing brace, valid JSON that is no object, and empty: each counts as
    // damaged.
    const char* damaged[] = {"{\"MasterVolume_production\":0.5", "[1,2,3]", ""};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        log.Clear();
        ASSERT_TRUE(Files::WriteAtomic(file, text));
        Preferences::UseDefaultFile();
        EXPECT_EQ(Preferences::GetFloat("MasterVolume_production", 1.0f), 1.0f);
        EXPECT_TRUE(
            log.ContainsPart(LogLevel::Warning, "The preferences file " + file.string() + " is damaged"));
        // The backup holds this damaged copy, replacing an older one.
        EXPECT_EQ(Files::ReadText(folder / "preferences.json.bak"), text);
        EXPECT_FALSE(Files::Exists(file));
    }
    Preferences::SetInt("ContainerLabel_production", 0);
    ASSERT_TRUE(Preferences::Save());
    Preferences::UseDefaultFile();
    EXPECT_EQ(Preferences::GetInt("ContainerLabel_production", 1), 0);
}

TEST_F(PreferencesTest, EntriesOfOtherTypesAreSkippedWithAWarning) {
    ASSERT_TRUE(Files::WriteAtomic(file, R"({"a":[1],"b":7,"c":true,"d":1.5,"e":5000000000,"f":57e100})"));
    Preferences::UseDefaultFile();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_FALSE(Preferences::HasKey("c"));
    EXPECT_EQ(Preferences::GetInt("b"), 7);
    EXPECT_EQ(Preferences::GetFloat("d"), 1.5f);
    // Too large for a 32-bit int (at most 2147483647), so the entry is readable as a float.
    EXPECT_EQ(Preferences::GetFloat("e"), 5e9f);
    EXPECT_FALSE(Preferences::HasKey("f"));  // beyond a float: it would be saved back as null
    // One each for a, c and f.
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 3u);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "under \"a\""));
    // Skipped entries do not make the file damaged, so it is not set aside.
    EXPECT_FALSE(Files::Exists(folder / "preferences.json.bak"));
}

TEST_F(PreferencesTest, TheStoreInMemoryNeverTouchesTheDisk) {
    Preferences::UseMemory();
    Preferences::SetInt("x", 3);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::GetInt("x"), 3);
    EXPECT_FALSE(Files::Exists(file));
    // Choosing memory again starts with an empty store.
    Preferences::UseMemory();
    EXPECT_FALSE(Preferences::HasKey("x"));
}
