/*
 * Checks how the game picks its language at start, steps through the enabled languages and
 * remembers the player's choice. The tests work on two pieces of process-wide state, the
 * localisation service and the preference store, which the fixture resets around each test and
 * some loops reset again for each row. A test first installs a list of languages with a device
 * language, then lets the controllers act, and finally compares the current language with the
 * stored code. The two are compared separately because a language can be current without having
 * been chosen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Preferences.h"
#include "game/screens/FirstLaunchLocalizationController.h"
#include "game/screens/LanguageController.h"
#include "support/HeadlessWorld.h"

namespace game {
namespace {

using engine::Localization;
using engine::Preferences;

const std::string kCodeKey = "LanguageCode_production";
const std::string kChosenKey = "LocalizationChosen_production";

struct Lang {
    std::string name, code;
};
const std::vector<Lang> kThree = {{"English", "en"}, {"Arabic", "ar"}, {"Kurdish", "ku"}};

// A fresh localisation service and an empty store in memory for every test.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override { Preferences::UseMemory(); }
    // The service outlives the test, so without this reset the languages and device override set
    // here would still be in place for later tests in the same process.
    void TearDown() override {
        Localization::Instance() = Localization();
        Preferences::UseMemory();
    }

    // Replaces the whole service, so no current language or override survives from an earlier
    // call. Each language's order is its position in the list, which is what "first" and the
    // stepping order rest on.
    static void Languages(const std::vector<Lang>& languages, std::optional<Lang> device) {
        Localization& loc = Localization::Instance();
        loc = Localization();
        int order = 0;
        for (const Lang& l : languages) loc.AddLanguage({l.name, l.code, order++, false}, {});
        // The override is set in both branches. With no device language it is a pair of empty
        // strings, which match no entry, and the "no device language" row then expects English.
        if (device)
            loc.OverrideDeviceLanguage(std::make_pair(device->name, device->code));
        else
            loc.OverrideDeviceLanguage(std::make_pair(std::string(), std::string()));
    }
    static std::string Current() { return Localization::Instance().CurrentLanguage(); }
    static std::string Stored() { return Preferences::GetString(kCodeKey, "<none>"); }
};

TEST_F(LanguageTest, StartUpPicksStoredThenDeviceThenEnglishThenFirst) {
    struct Case {
        const char* what;
        std::vector<Lang> languages;
        std::optional<Lang> device;
        std::string stored;  // empty: nothing stored
        std::string expected;
    };
    // Each row isolates one step of the fallback. With "ku" stored but only "en" and "ar" enabled,
    // the stored code finds nothing and the device's "ar" decides. In the last row neither "AR"
    // nor "KU" equals a lower-case code, so both steps fail and English is taken.
    const std::vector<Case> cases = {
        {"device by name", kThree, Lang{"Kurdish", "ku"}, "", "Kurdish"},
        {"device by code only", kThree, Lang{"", "ar"}, "", "Arabic"},
        {"unknown device gives English", kThree, Lang{"French", "fr"}, "", "English"},
        {"no English gives the first",
         {{"Arabic", "ar"}, {"Kurdish", "ku"}},
         Lang{"French", "fr"},
         "",
         "Arabic"},
        {"no device language", kThree, std::nullopt, "", "English"},
        {"stored code wins over the device", kThree, Lang{"Kurdish", "ku"}, "ar", "Arabic"},
        {"stored code no longer enabled",
         {{"English", "en"}, {"Arabic", "ar"}},
         Lang{"Arabic", "ar"},
         "ku",
         "Arabic"},
        {"codes compare case-sensitively", kThree, Lang{"", "KU"}, "AR", "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, not once per row, so each row has to empty the store
        // itself before it writes its own code.
        Preferences::UseMemory();
        if (!c.stored.empty()) Preferences::SetString(kCodeKey, c.stored);
        Languages(c.languages, c.device);
        LanguageController::ApplyStartupLanguage();
        EXPECT_EQ(Current(), c.expected);
        // The start-up pick is never stored as the player's choice.
        EXPECT_EQ(Stored(), c.stored.empty() ? "<none>" : c.stored);
        // A stored code counts as a choice even when its language is gone: the row with "ku"
        // stored and no Kurdish enabled still expects true.
        EXPECT_EQ(LanguageController::HasChosenLanguage(), !c.stored.empty());
    }
}

// An empty list leaves nothing to pick or step to. The start-up pick and both steps must return
// without setting a current language or writing a code.
TEST_F(LanguageTest, NoLanguagesLeavesEverythingAlone) {
    Languages({}, Lang{"Kurdish", "ku"});
    LanguageController::ApplyStartupLanguage();
    EXPECT_EQ(Current(), "");
    engine::HeadlessWorld headless;
    LanguageController* controller = nullptr;
    headless.BuildScene([&](engine::Scene&) {
        controller = engine::Object::Create("Language")->AddComponent<LanguageController>();
    });
    controller->NextLanguage();
    controller->PreviousLanguage();
    EXPECT_EQ(Stored(), "<none>");
}

// Stepping wraps at both ends: from Kurdish at index 2, next goes to index 0. When the current
// language is not in the list, the step counts as starting from index 0, so next gives Arabic at 1
// and previous wraps to Kurdish at 2. A language without a code becomes current but leaves the
// stored code as it was.
TEST_F(LanguageTest, NextAndPreviousWrapAndStoreTheCode) {
    struct Case {
        const char* what;
        std::vector<Lang> languages;
        std::string current;  // made current before the step; empty: a name not in the list
        int direction;
        std::string expected;
        std::string stored;
    };
    const std::vector<Case> cases = {
        {"next from the last", kThree, "Kurdish", 1, "English", "en"},
        {"next from the first", kThree, "English", 1, "Arabic", "ar"},
        {"previous from the first", kThree, "English", -1, "Kurdish", "ku"},
        {"next with the current missing", kThree, "", 1, "Arabic", "ar"},
        {"previous with the current missing", kThree, "", -1, "Kurdish", "ku"},
        {"one language, next", {{"Arabic", "ar"}}, "Arabic", 1, "Arabic", "ar"},
        {"one language, previous", {{"Arabic", "ar"}}, "Arabic", -1, "Arabic", "ar"},
        {"onto a language without a code",
         {{"English", "en"}, {"Nameless", ""}},
         "English",
         1,
         "Nameless",
         "fr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preferences::UseMemory();
        // Serves as a marker: a row that expects "fr" afterwards proves the step wrote nothing,
        // and any other row proves it replaced the code.
        Preferences::SetString(kCodeKey, "fr");  // a code none of the lists holds
        engine::HeadlessWorld headless;
        // The languages must be in place before the scene is built, because the controller makes
        // its start-up pick from them.
        Languages(c.languages, std::nullopt);
        LanguageController* controller = nullptr;
        headless.BuildScene([&](engine::Scene&) {
            controller = engine::Object::Create("Language")->AddComponent<LanguageController>();
        });
        // Languages() assigns a new value to this same object instead of replacing the object, so
        // the reference stays valid across the rebuild below.
        Localization& loc = Localization::Instance();
        // Rebuilt after the controller's start-up pick: a fresh service has no current language.
        Languages(c.languages, std::nullopt);
        // The rows with an empty name skip this and so step with no current language at all.
        if (!c.current.empty()) {
            ASSERT_TRUE(loc.SetCurrentLanguage(c.current));
        }
        if (c.direction > 0)
            controller->NextLanguage();
        else
            controller->PreviousLanguage();
        EXPECT_EQ(Current(), c.expected);
        EXPECT_EQ(Stored(), c.stored);
    }
}

// The first-launch window over two starts of the game sharing one store.
TEST_F(LanguageTest, FirstLaunchWindowOpensUntilConfirmed) {
    Languages(kThree, Lang{"Kurdish", "ku"});
    struct Scene {
        engine::Object* window = nullptr;
        engine::Object* tutorial = nullptr;
        LanguageController* language = nullptr;
        FirstLaunchLocalizationController* firstLaunch = nullptr;
    };
    // The window's authored state is a parameter so that each start begins with the opposite of
    // what it expects: the first must open a closed window, the second must close an open one.
    auto build = [](engine::HeadlessWorld& headless, bool windowAuthoredActive) {
        Scene s;
        headless.BuildScene([&](engine::Scene&) {
            s.window = engine::Object::Create("LocalizationOptionPanel");
            s.tutorial = engine::Object::Create("TutorialPanel");
            s.window->SetActive(windowAuthoredActive);
            auto* host = engine::Object::Create("FirstLaunch");
            s.language = host->AddComponent<LanguageController>();
            s.firstLaunch = host->AddComponent<FirstLaunchLocalizationController>();
            s.firstLaunch->localizationOptionPanel = s.window;
            s.firstLaunch->tutorialPanel = s.tutorial;
            s.firstLaunch->languageController = s.language;
        });
        // The panels are read only after a step, so the controllers have had a frame in which to
        // act on them.
        headless.Step();
        return s;
    };
    {
        // The block ends this world before the second start. Only the service and the store carry
        // over, as the store would between two runs of the game.
        engine::HeadlessWorld headless;
        Scene s = build(headless, false);
        EXPECT_TRUE(s.window->activeSelf());
        EXPECT_FALSE(s.tutorial->activeSelf());
        EXPECT_FALSE(LanguageController::HasChosenLanguage());
        s.language->PreviousLanguage();  // Kurdish -> Arabic
        s.firstLaunch->OnSelectedLanguagePressed();
        EXPECT_FALSE(s.window->activeSelf());
        EXPECT_TRUE(s.tutorial->activeSelf());
        EXPECT_EQ(Stored(), "ar");
        EXPECT_EQ(Preferences::GetInt(kChosenKey, 0), 1);
    }
    // Moves the current language away from Arabic, so that finding Arabic after the second start
    // can only come from the stored code and not from a leftover.
    Localization::Instance().SetCurrentLanguage("English");
    {
        engine::HeadlessWorld headless;
        Scene s = build(headless, true);
        EXPECT_FALSE(s.window->activeSelf());
        EXPECT_TRUE(s.tutorial->activeSelf());  // left as authored
        EXPECT_EQ(Current(), "Arabic");         // the stored choice, not the device
        EXPECT_TRUE(LanguageController::HasChosenLanguage());
    }
}

// The start-up pick follows the device but is not stored, so confirming straight away has to write
// "ku" itself. The two panels are left unassigned here, which means confirming must also work
// without them.
TEST_F(LanguageTest, ConfirmingStoresTheCurrentLanguageEvenWithoutAStep) {
    Languages(kThree, Lang{"Kurdish", "ku"});
    engine::HeadlessWorld headless;
    FirstLaunchLocalizationController* firstLaunch = nullptr;
    headless.BuildScene([&](engine::Scene&) {
        auto* host = engine::Object::Create("FirstLaunch");
        firstLaunch = host->AddComponent<FirstLaunchLocalizationController>();
        // Added after the first-launch component, the reverse of the order in the test above, so
        // the result must not depend on which of the two comes first on the object.
        firstLaunch->languageController = host->AddComponent<LanguageController>();
    });
    headless.Step();
    firstLaunch->OnSelectedLanguagePressed();
    EXPECT_EQ(Stored(), "ku");
    EXPECT_EQ(Preferences::GetInt(kChosenKey, 0), 1);
}

}  // namespace
}  // namespace game
