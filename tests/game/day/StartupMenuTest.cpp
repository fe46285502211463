/*
 * Covers what the player meets around a day: start-up, the main-menu tap, stored settings,
 * pausing, the preparation screen and the reset. The tests put the save or preferences into a
 * known state, take the first Step so that start-up reads it, then act and compare widgets, log
 * lines, mixer levels and the fakes' records. Two suites run from tables of cases, one for the
 * paths of the tap and one for the stored label setting. Several checks follow a call without a
 * Step in between, to show that the effect is immediate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "DayFixture.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/UtcClock.h"
#include "game/day/IHighlightTarget.h"
#include "game/day/UnlockableItem.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/runtime/BuildEnvironmentInfo.h"

namespace game {
namespace {

using engine::LogLevel;

float Decibels(float level) {
    return 20.0f * std::log10(level);
}

// Leaves a language choice in the preferences, as an earlier launch would have done. Call it
// before the tap, which looks for the choice.
void StoreLanguage() {
    engine::Preferences::SetString(BuildEnvironmentInfo::PreferenceKey("LanguageCode_"), "en");
}

// ------------------------------------------------------------------------------------ main-menu tap

struct TapCase {
    // Becomes part of the generated test name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    Location city;
    int day, hour, minute;
    bool languageStored;
    bool rewardClaimed;
    const char* logLine;
    // FirstLaunch shows the language window and starts the day after a delay, StartsAtOnce has the
    // day active when the tap returns, and NewDayScreen opens that screen and starts nothing.
    enum Outcome { FirstLaunch, StartsAtOnce, NewDayScreen } outcome;
    bool dailyLogin;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of TapCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

class MainMenuTapTest : public testing::DayFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(MainMenuTapTest, TapTakesThePathOfTheSavedState) {
    const TapCase& c = GetParam();
    // Everything up to the first Step is prepared state, which start-up then finds as it would a
    // loaded save.
    PlaceCity(c.city, c.day, c.hour, c.minute);
    Data().dailyLogin.isRewardClaimedToday = c.rewardClaimed;
    // A claimed reward also gets the current time as its stamp, so that it counts as claimed
    // today.
    if (c.rewardClaimed)
        Data().dailyLogin.lastTimeRewardReceivedAtUtcTimestamp = engine::UtcClock::NowTicks();
    if (c.languageStored) StoreLanguage();
    headless.Step();

    game->MainMenuTapToStart();
    EXPECT_TRUE(headless.log().Contains(LogLevel::Info, c.logLine));
    EXPECT_EQ(fakes.dailyLogin.opens, c.dailyLogin ? 1 : 0);
    EXPECT_EQ(languageWindow->gameObject().activeSelf(), c.outcome == TapCase::FirstLaunch);
    // Compares the screen only for the NewDayScreen cases; for the others the expected value is
    // the current screen itself.
    EXPECT_EQ(ui->currentScreenId,
              c.outcome == TapCase::NewDayScreen ? ScreenID::NewDay : ui->currentScreenId);
    EXPECT_EQ(game->IsDayActive(), c.outcome == TapCase::StartsAtOnce);

    // One long frame of 0.7 s stays below the first launch's delay of 0.8 s, so that day must not
    // be active yet.
    headless.Step(1, 0.7f);
    EXPECT_EQ(game->IsDayActive(), c.outcome == TapCase::StartsAtOnce);
    // Brings the total to 0.9 s, past the delay. The three frames after it let the start sequence
    // reach the building of the order queue.
    headless.Step(1, 0.2f);
    headless.Step(3);
    EXPECT_EQ(fakes.orders.builds, c.outcome == TapCase::NewDayScreen ? 0 : 1);
    EXPECT_EQ(Clock().day, c.day);  // the first day starts without advancing
    // The window is not just switched on: by now its fade-in from zero has finished.
    if (c.outcome == TapCase::FirstLaunch) {
        EXPECT_FLOAT_EQ(languageWindow->alpha(), 1.0f);
    }
}

// The two middle Erbil rows mark the limit of the first morning: day 1 at 7:59 still starts at
// once, while 8:00 leads to the new-day screen. Day 2 goes there even with no language stored, and
// so does Baghdad at day 1, 7:30, so city, day and time all count. The daily login opens only on
// the new-day path and only while the reward is unclaimed, which is true of one row.
INSTANTIATE_TEST_SUITE_P(
    Paths, MainMenuTapTest,
    ::testing::Values(TapCase{"FirstLaunch", Location::Erbil, 1, 7, 30, false, false,
                              "First Time Open The Game", TapCase::FirstLaunch, false},
                      TapCase{"LanguageChosen", Location::Erbil, 1, 7, 59, true, false,
                              "First day, language already chosen", TapCase::StartsAtOnce, false},
                      TapCase{"ErbilLaterInTheDay", Location::Erbil, 1, 8, 0, true, false,
                              "Not First Time Open The Game", TapCase::NewDayScreen, true},
                      TapCase{"ErbilLaterDay", Location::Erbil, 2, 7, 30, false, true,
                              "Not First Time Open The Game", TapCase::NewDayScreen, false},
                      TapCase{"OtherCity", Location::Baghdad, 1, 7, 30, true, true,
                              "Not First Time Open The Game", TapCase::NewDayScreen, false}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

class MenuTest : public testing::DayFixture {
protected:
    // Counts the ignored taps since the log was last cleared, by the start of the line, whatever
    // reason follows it.
    int IgnoredTaps() {
        const std::vector<std::string> lines = headless.log().Texts(LogLevel::Info);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& text) {
            return text.rfind("Main-menu tap ignored", 0) == 0;
        }));
    }
};

TEST_F(MenuTest, TapIsIgnoredOffTheMainMenuDuringAChangeAndWhileAStartIsPending) {
    headless.Step();
    game->MainMenuTapToStart();  // first launch: the day starts 0.8 s later
    game->MainMenuTapToStart();
    // The first tap was accepted and its start is still pending, so only the second one counts as
    // ignored.
    EXPECT_EQ(IgnoredTaps(), 1);
    headless.Step(60);
    EXPECT_EQ(fakes.orders.builds, 1);
    game->MainMenuTapToStart();  // day running
    EXPECT_EQ(IgnoredTaps(), 2);

    game->EndDay();
    headless.Step(3);
    // Sets up a running change with the main menu as current screen. OpenScreen moves the current
    // screen on, so it is put back afterwards; the tap can then be refused only because of the
    // change.
    ui->currentScreenId = ScreenID::MainMenu;
    ui->OpenScreen(ScreenID::Shop, true);
    ui->currentScreenId = ScreenID::MainMenu;  // a change still running
    game->MainMenuTapToStart();
    EXPECT_EQ(IgnoredTaps(), 3);
    headless.Step(3);
    // The opposite case: the change has had its frames to finish, and the tap is refused because
    // the shop is showing.
    ui->currentScreenId = ScreenID::Shop;
    game->MainMenuTapToStart();
    EXPECT_EQ(IgnoredTaps(), 4);
    // Still the one build from the first tap, so none of the refused taps started a day.
    EXPECT_EQ(fakes.orders.builds, 1);
}

// ------------------------------------------------------------------------------------------ start-up

// The shop lists an initial item twice; it is owned once from the game manager's creation on.
class StartUpTest : public MenuTest {
protected:
    // The item goes into the shop before the base SetUp, which builds the scene and thereby grants
    // the initial items.
    void SetUp() override {
        milkJar.id = ShopItemID::MilkJar;
        shop.initialUnlockedShopItems = {&milkJar, &milkJar};
        MenuTest::SetUp();
    }
    ShopItemScriptableObject milkJar;
};

// Checks ownership before the first Step as well as after it: the duplicate entry must not count
// twice at creation, and start-up must not add the item again.
TEST_F(StartUpTest, StartUpShowsTheSavedStateAndTheMainMenuProfile) {
    const auto& owned = Data().unlockedShopItems;
    EXPECT_EQ(std::count(owned.begin(), owned.end(), ShopItemID::MilkJar), 1);
    // Stays empty until the event fires, so a missing announcement differs from any real time. The
    // listener captures this local variable; TearDown removes it.
    std::optional<GameTime> announced;
    GameEvents::TimeOfDayChanged.AddListener([&](GameTime t) { announced = t; });
    // Written before the first Step, so the announced time and the dusk backdrop must come from
    // the save.
    Data().SetDayGameTime(DayGameTime(3, 16, 0));

    headless.Step();
    EXPECT_EQ(std::count(owned.begin(), owned.end(), ShopItemID::MilkJar), 1);
    EXPECT_EQ(versionText->text(), "v" + engine::AppInfo::Version());
    EXPECT_EQ(cashText->text(), "500");
    EXPECT_EQ(announced, GameTime(16, 0));
    EXPECT_EQ(game->Cash().cashTextColor(), kCashColor);
    float ambient = 0;
    audio.mixer().GetFloat(SoundManager::MIXER_AMBIENT_VOLUME, ambient);
    // The main menu plays ambient sound at a level of 0.2, which is about -14 dB on the mixer.
    EXPECT_NEAR(ambient, Decibels(0.2f), 1e-4f);
    // Enough frames for the dusk fade of one second to run to its end.
    headless.Step(61);
    EXPECT_FLOAT_EQ(erbil.dusk->alpha(), 1.0f);  // 16:00 is past dusk
}

// A scene that leaves references unset is told once, by name, and the day still starts and closes.
TEST_F(MenuTest, MissingReferencesAreNamedInOneWarningAtStart) {
    // Takes away one widget and one collaborator, so the warning has to list both kinds.
    game->Clock().SetTexts(nullptr, dayText);
    game->SetCustomerFlow(nullptr);
    // Several frames, to show that the warning isn't repeated on each of them.
    headless.Step(5);
    int warnings = 0;
    for (const std::string& text : headless.log().Texts(LogLevel::Warning)) {
        if (text.rfind("GameManager is missing required references", 0) == 0) ++warnings;
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(headless.log().Contains(
        LogLevel::Warning, "GameManager is missing required references: timeText, customer flow"));

    game->StartNewDay(false);
    headless.Step(3);
    // Checks that the day is active rather than that time progresses: the fake that starts the
    // clock is the customer flow removed above.
    EXPECT_TRUE(game->IsDayActive());
    game->EndDay();
    headless.Step();
    EXPECT_EQ(fakes.endOfDay.opens, 1);
}

// An empty optional means that the key is never written, which is a different case from a stored
// 0.
struct LabelCase {
    std::optional<int> stored;
    bool shown;
};

class ContainerLabelTest : public testing::DayFixture, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(ContainerLabelTest, StoredValueShowsOrHidesLabelsAndToggleStoresTheChoice) {
    const std::string key = GameManager::ContainerLabelKey();
    EXPECT_EQ(key, "ContainerLabel_production");
    // Has to be stored before the Step, as start-up reads it and sets toggle, label and text from
    // it.
    if (GetParam().stored) engine::Preferences::SetInt(key, *GetParam().stored);
    headless.Step();
    EXPECT_EQ(labelsToggle->isOn(), GetParam().shown);
    EXPECT_EQ(label->activeSelf(), GetParam().shown);
    EXPECT_EQ(labelsText->gameObject().activeSelf(), GetParam().shown);

    // In rows where the toggle is already on this doesn't change its state, yet the key must hold
    // 1 afterwards, even if it was never stored. The fallback of -1 tells a missing key from a
    // stored 0.
    labelsToggle->SetIsOn(true);
    EXPECT_EQ(engine::Preferences::GetInt(key, -1), 1);
    EXPECT_TRUE(label->activeSelf());
    labelsToggle->SetIsOn(false);
    EXPECT_EQ(engine::Preferences::GetInt(key, -1), 0);
    EXPECT_FALSE(label->activeSelf());
    EXPECT_FALSE(labelsText->gameObject().activeSelf());
}

// Labels show for a stored 1 or when nothing is stored. Other numbers hide them, so 2 doesn't
// count as on.
INSTANTIATE_TEST_SUITE_P(Stored, ContainerLabelTest,
                         ::testing::Values(LabelCase{std::nullopt, true}, LabelCase{1, true},
                                           LabelCase{2, false}, LabelCase{0, false}));

TEST_F(MenuTest, MasterVolumeComesFromItsPreferenceAndFollowsTheSlider) {
    const std::string key = GameManager::MasterVolumeKey();
    EXPECT_EQ(key, "MasterVolume_production");
    // Stored ahead of start-up, which must pass it on to both the slider and the mixer: 0.3 is
    // about -10.5 dB.
    engine::Preferences::SetFloat(key, 0.3f);
    headless.Step();
    EXPECT_FLOAT_EQ(volumeSlider->value(), 0.3f);
    EXPECT_NEAR(MasterDecibels(), Decibels(0.3f), 1e-4f);

    // Moving the slider must reach the preference and the mixer within this call; 0.6 is about
    // -4.4 dB.
    volumeSlider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat(key, -1), 0.6f);
    EXPECT_NEAR(MasterDecibels(), Decibels(0.6f), 1e-4f);
}

TEST_F(MenuTest, MasterVolumeDefaultsToFull) {
    headless.Step();
    EXPECT_FLOAT_EQ(volumeSlider->value(), 1.0f);
    // Full level is a factor of 1, which is 0 dB.
    EXPECT_NEAR(MasterDecibels(), 0.0f, 1e-4f);
}

// ------------------------------------------------------------------------------------ pause and Escape

TEST_F(MenuTest, EscapeTogglesThePauseMenuUnlessSomethingBlocksIt) {
    engine::InputInjector input;
    input.SetDevices(true, true, false, false);
    // Press and release each get a frame of their own, so every call is seen as a new key press
    // rather than one held key.
    auto pressEscape = [&] {
        input.KeyDown(engine::Key::Escape);
        headless.Step();
        input.KeyUp(engine::Key::Escape);
        headless.Step();
    };
    // A running day makes isPlaying true, so the checks below can tell whether Escape paused the
    // game.
    RunDay();
    struct Blocker {
        std::function<void(bool)> set;
        const char* line;
    };
    // Each entry switches a single fake, and the loop turns it off again before the next, so a log
    // line can be tied to the one thing that blocked the menu.
    const Blocker blockers[] = {
        {[&](bool on) { fakes.comic.open = on; }, "ComicPanel is open we cant open the menu now"},
        {[&](bool on) { fakes.tutorials.open = on; }, "Tutorial is open we cant open the menu now"},
        {[&](bool on) { fakes.calendar.manual = on; }, "Calendar is open we cant open the menu now"},
    };
    for (const Blocker& blocker : blockers) {
        SCOPED_TRACE(blocker.line);
        blocker.set(true);
        pressEscape();
        EXPECT_TRUE(headless.log().Contains(LogLevel::Info, blocker.line));
        EXPECT_FALSE(menu->activeSelf());
        EXPECT_TRUE(game->isPlaying());
        blocker.set(false);
    }

    pressEscape();
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_FALSE(game->isPlaying());
    // The part of a game minute gathered so far. Exact equality after thirty frames shows that no
    // time at all was added during the pause.
    const float paused = game->Clock().gameMinuteAccumulator();
    headless.Step(30);
    EXPECT_EQ(game->Clock().gameMinuteAccumulator(), paused);
    pressEscape();
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_TRUE(game->isPlaying());

    input.SetDevices(true, false, false, false);  // no keyboard: no Escape handling
    pressEscape();
    // The menu was closed before this press, so an Escape that still got through would have opened
    // it.
    EXPECT_FALSE(menu->activeSelf());
}

TEST_F(MenuTest, PauseFreezesRunningTweensAndPlayResumesThem) {
    headless.Step();
    game->SetDayGameTime(1, 16, 0);  // dusk fades in over 1 s
    // Stops the fade partway, so that there is a running tween left to freeze.
    headless.Step(10);
    game->PauseGame();
    // Read after pausing; the sixty frames that follow would be enough to finish the fade if it
    // were still running.
    const float alpha = erbil.dusk->alpha();
    headless.Step(60);
    EXPECT_EQ(erbil.dusk->alpha(), alpha);
    game->PlayGame();
    headless.Step(60);
    // Resuming continues the fade to its end rather than dropping it.
    EXPECT_FLOAT_EQ(erbil.dusk->alpha(), 1.0f);
}

// ------------------------------------------------------------------------------ screens and settings

// A table object that records the highlights asked of it.
struct RecordingHighlight : engine::Component, IHighlightTarget {
    void Highlight() override { ++requests; }
    int requests = 0;
};

TEST_F(MenuTest, PreparationScreenHighlightsNewItemsAndQueuesItsTutorials) {
    headless.Step();
    // Both objects have the item type that the shop item unlocks, so both are candidates. Only the
    // one with a RecordingHighlight component can answer the request.
    auto makeUnlockable = [&](const char* name, bool highlightable) {
        engine::Object* object = engine::Object::Create(name, canvas);
        auto* item = object->AddComponent<UnlockableItem>();
        item->type = ItemType::ChinaTeaContainer;
        if (highlightable) object->AddComponent<RecordingHighlight>();
        return item;
    };
    UnlockableItem* jar = makeUnlockable("TeaJar", true);
    UnlockableItem* bare = makeUnlockable("BareJar", false);
    game->Settings().SetUnlockableItems({jar, bare});
    ShopItemScriptableObject unlocked;
    unlocked.unlockedItemTypes = {ItemType::ChinaTeaContainer};
    // Holds a pointer to a local object. Closing the panel empties the list, which is checked
    // further down.
    game->Recent().recentlyUnlockedShopItemScriptableObjects = {&unlocked};

    game->OpenPreparationPanel();
    EXPECT_EQ(jar->gameObject().GetComponent<RecordingHighlight>()->requests, 1);
    // An item without a highlight target is skipped with a log line and doesn't stop the others.
    EXPECT_TRUE(headless.log().Contains(LogLevel::Info, "not highlightable: BareJar"));
    EXPECT_TRUE(fakes.tutorials.queued.empty());  // only once the screen has opened
    headless.Step(3);
    EXPECT_EQ(fakes.tutorials.queued, std::vector<TutorialID>{TutorialID::ExplainPreparingTeaThenServing});

    // Owning the milk jar adds the milk tutorial to the next opening of the screen, after the tea
    // one.
    Data().AddUnlockedShopItem(ShopItemID::MilkJar);
    game->ClosePreparationPanel();
    EXPECT_TRUE(game->Recent().recentlyUnlockedShopItemScriptableObjects.empty());
    headless.Step(3);
    // The fake keeps everything it was ever given, so it is emptied to leave only what the second
    // opening queues.
    fakes.tutorials.queued.clear();
    game->OpenPreparationPanel();
    headless.Step(3);
    EXPECT_EQ(fakes.tutorials.queued, (std::vector<TutorialID>{TutorialID::ExplainPreparingTeaThenServing,
                                                               TutorialID::ExplainPreparingMilk}));
}

TEST_F(MenuTest, ResetProgressDeletesTheSaveKeepsPreferencesAndQuits) {
    headless.Step();
    engine::Preferences::SetFloat(GameManager::MasterVolumeKey(), 0.4f);
    // Writes a real file first; otherwise its absence at the end would prove nothing.
    DataManager::Save();
    ASSERT_TRUE(std::filesystem::exists(DataManager::SaveFilePath()));
    game->Settings().SetPrivacyPolicyURL("");
    game->OpenPrivacyPolicyURL();  // empty address: nothing happens
    game->ResetGameProgressAndQuit();
    // Gives the quit a frame to run, so a save written on the way out would be noticed by the
    // check below.
    headless.Step();
    EXPECT_FALSE(std::filesystem::exists(DataManager::SaveFilePath()));
    EXPECT_TRUE(headless.world().hasQuit());
    // The fallback is 1, so reading 0.4 shows that the stored preference itself has survived the
    // reset.
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat(GameManager::MasterVolumeKey(), 1), 0.4f);
}

TEST_F(MenuTest, PrivacyPolicyOpensItsAddressThroughThePlatform) {
    engine::HeadlessPlatform platform;
    engine::Platform::Install(&platform);
    game->Settings().SetPrivacyPolicyURL("https://example.org/privacy");
    game->OpenPrivacyPolicyURL();
    game->Settings().SetPrivacyPolicyURL("");
    game->OpenPrivacyPolicyURL();
    // The platform is a local object; it has to be uninstalled before it goes out of scope, or the
    // engine would keep a dangling pointer.
    engine::Platform::Install(nullptr);
    EXPECT_EQ(platform.openedUrls(), std::vector<std::string>{"https://example.org/privacy"});
}

}  // namespace
}  // namespace game
