/*
 * Checks the language tables, the lookup of terms with its fallbacks, and the loading of tables
 * from a folder. The fixture fills a Localization by hand with three small languages, and its
 * tests switch between them and read back translations, display text, listener calls or logged
 * warnings. The load tests use folders of test data instead, and compare the error text as well as
 * the result.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/localization/Localization.h"

namespace engine {
namespace {

class LocalizationTest : public ::testing::Test {
protected:
    // The languages are added out of order (2, 0, 1), so a list in the right order must come from
    // the order field. Arabic lacks "Menu/Quit" and "Day/Title" so that lookups can fall back.
    void SetUp() override {
        loc.AddLanguage({"Kurdish", "ku", 2, true},
                        {{"Menu/Play", "یاری"}, {"Day/Title", "ڕۆژی {[DAY_COUNT]}"}});
        loc.AddLanguage({"English", "en", 0, false},
                        {{"Menu/Play", "Play"}, {"Menu/Quit", "Quit"}, {"Day/Title", "Day {[DAY_COUNT]}"}});
        loc.AddLanguage({"Arabic", "ar", 1, true}, {{"Menu/Play", "العب"}});
    }
    Localization loc;
};

TEST_F(LocalizationTest, LanguagesComeInTheirOrder) {
    EXPECT_EQ(loc.EnabledLanguages(), (std::vector<std::string>{"English", "Arabic", "Kurdish"}));
    EXPECT_EQ(loc.GetLanguageCode("Kurdish"), "ku");
    EXPECT_EQ(loc.GetLanguageCode("French"), "");
    EXPECT_FALSE(loc.SetCurrentLanguage("French"));
}

// Four lookups miss in Arabic, but they concern only two terms, so two warnings are expected:
// "Menu/Quit" is found in English, and "Menu/Nothing" is nowhere and comes back as the term
// itself.
TEST_F(LocalizationTest, MissingTextFallsBackToEnglishThenTermWithOneWarningEach) {
    ASSERT_TRUE(loc.SetCurrentLanguage("Arabic"));
    LogCapture log;
    EXPECT_EQ(loc.Translate("Menu/Play"), "العب");
    EXPECT_EQ(loc.Translate("Menu/Quit"), "Quit");
    EXPECT_EQ(loc.Translate("Menu/Quit"), "Quit");
    EXPECT_EQ(loc.Translate("Menu/Nothing"), "Menu/Nothing");
    EXPECT_EQ(loc.Translate("Menu/Nothing"), "Menu/Nothing");
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 2u);
}

TEST_F(LocalizationTest, ParametersAreFilledInEveryLanguage) {
    loc.SetCurrentLanguage("English");
    EXPECT_EQ(loc.Translate("Day/Title", {{"DAY_COUNT", "7"}}), "Day 7");
    loc.SetCurrentLanguage("Kurdish");
    EXPECT_EQ(loc.Translate("Day/Title", {{"DAY_COUNT", "7"}}), "ڕۆژی 7");
}

// English leaves even an Arabic letter untouched, while Arabic turns a lone beh into its isolated
// presentation form.
TEST_F(LocalizationTest, DisplayFixOnlyInRightToLeftLanguages) {
    loc.SetCurrentLanguage("English");
    EXPECT_EQ(loc.FixForDisplay("abc ب"), "abc ب");
    loc.SetCurrentLanguage("Arabic");
    EXPECT_EQ(loc.FixForDisplay("ب"), "\uFE8F");
    int kurdishCalls = 0;
    // Hooks are keyed by language code, not by name, and this one runs only while Kurdish is
    // current.
    loc.lineFixer().SetLanguageHook("ku", [&](const std::u16string& s) {
        ++kurdishCalls;
        return s;
    });
    loc.FixForDisplay("ب");
    EXPECT_EQ(kurdishCalls, 0);
    loc.SetCurrentLanguage("Kurdish");
    loc.FixForDisplay("ب");
    EXPECT_EQ(kurdishCalls, 1);
}

TEST_F(LocalizationTest, ListenersHearChangesAndMayRemoveThemselves) {
    int first = 0, second = 0;
    ListenerId firstId = 0;
    // The callback captures firstId by reference because the id is known only once this call has
    // returned.
    firstId = loc.AddLanguageChangedListener([&] {
        ++first;
        loc.RemoveListener(firstId);
    });
    loc.AddLanguageChangedListener([&] { ++second; });
    // The first listener removes itself during this change, and the second must still hear it, so
    // the totals are 1 and 2 after two changes.
    loc.SetCurrentLanguage("Arabic");
    loc.SetCurrentLanguage("English");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(LocalizationTest, DeviceLanguageCanBeInjected) {
    // French is in none of the tables: the device language is reported as given, whether or not it
    // can be selected.
    loc.OverrideDeviceLanguage(std::make_pair(std::string("French"), std::string("fr")));
    EXPECT_EQ(loc.DeviceLanguageName(), "French");
    EXPECT_EQ(loc.DeviceLanguageCode(), "fr");
}

// A table with a language field of the wrong type or out of range is left out with an error naming the
// file and the field; the other languages load.
TEST(LocalizationLoad, BrokenTablesAreLeftOutAndTheOthersLoad) {
    LogCapture log;
    Localization loc;
    std::string error;
    // Loading succeeds although three tables are rejected, because English is among those left.
    ASSERT_TRUE(loc.LoadFolder(ZV_TEST_DATA_DIR "/localization/wrong_types", &error)) << error;

    EXPECT_EQ(loc.EnabledLanguages(), (std::vector<std::string>{"English", "Arabic"}));
    // An order that is too large gets the same wording as one of the wrong type, hence "expected a
    // whole number, found number".
    for (const char* message : {
             "Localization: order_text.json: \"language.order\": expected a whole number, found string; that "
             "language is left out",
             "Localization: name_number.json: \"language.name\": expected a string, found number; that "
             "language is left out",
             "Localization: order_huge.json: \"language.order\": expected a whole number, found number; that "
             "language is left out",
         })
        EXPECT_TRUE(log.Contains(LogLevel::Error, message)) << message;
}

// Without English, or without any usable table, the game cannot start: the error says which.
TEST(LocalizationLoad, MissingEnglishOrNoTablesIsAnError) {
    LogCapture log;
    struct Case {
        const char* folder;
        const char* errorStart;
    };
    // Adjacent literals are joined at compile time, so ZV_TEST_DATA_DIR has to be a string
    // literal. Only the start of each error is compared, and for the absent folder that stops
    // before the path.
    const Case cases[] = {
        {ZV_TEST_DATA_DIR "/localization/no_english",
         "no English table in " ZV_TEST_DATA_DIR "/localization/no_english (no table names its language"},
        {ZV_TEST_DATA_DIR "/localization/broken",
         "no usable localisation table in " ZV_TEST_DATA_DIR
         "/localization/broken; en.json: term \"Menu/Play\" is not a text"},
        {ZV_TEST_DATA_DIR "/localization/missing-folder", "localisation folder "},
    };
    for (const Case& c : cases) {
        // A new object for each case, so no table or language carries over from the one before.
        Localization loc;
        std::string error;
        EXPECT_FALSE(loc.LoadFolder(c.folder, &error)) << c.folder;
        EXPECT_TRUE(error.starts_with(c.errorStart)) << error;
    }
}

}  // namespace
}  // namespace engine
