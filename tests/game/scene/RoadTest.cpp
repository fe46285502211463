// The whole first road, headless: the real main scene starts on its main menu, a tap on a new game
// opens the language window and starts day 1 behind it; once the language is chosen the intro comic is
// tapped through, the first customer's tutorial card is read, and the rival tells day 1's story; the talk's
// end starts the clock, which runs at Erbil's pace to 20:00 with dusk and night coming in; the first
// customer is served a wrong drink and the others that come walk out unserved; the day closes exactly once
// on the end-of-day screen when the last of them has left, the save lands in the data folder, and the
// end-of-day button leads on to the new-day screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/customers/CustomerController.h"
#include "game/customers/CustomerManager.h"
#include "game/day/GameManager.h"
#include "game/day/LocationManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/panels/ComicPanel.h"
#include "game/preparation/judging/PreparationSteps.h"
#include "game/scene/CounterBuilder.h"
#include "game/scene/GameApp.h"
#include "game/screens/UIManager.h"
#include "game/services/PrivacyManager.h"
#include "support/HeadlessWorld.h"

namespace game {
namespace {

int Closes(engine::HeadlessWorld& headless) {
    int closes = 0;
    for (const std::string& line : headless.log().Texts(engine::LogLevel::Info)) {
        if (line.rfind("Open EndOfDay, Star Count: ", 0) == 0) ++closes;
    }
    return closes;
}

void ClickAt(engine::InputInjector& input, engine::HeadlessWorld& headless, engine::Vector2 at) {
    input.PressMouse(at);
    headless.Step();
    input.ReleaseMouse(at);
    headless.Step();
}

// Taps through every frame of the comic, then taps the talking first customer (on its head, above the
// counter) until it shows its order. Returns the time of the tap that ended the talk.
void ClickButton(engine::InputInjector& input, engine::HeadlessWorld& headless, const std::string& name) {
    for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>(false)) {
        if (button->gameObject().name() != name) continue;
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(button->transform());
        const engine::Vector2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        input.PressMouse(at);
        headless.Step();
        input.ReleaseMouse(at);
        headless.Step();
        return;
    }
    ADD_FAILURE() << "no active button " << name;
}

float WatchTheStory(engine::InputInjector& input, engine::HeadlessWorld& headless) {
    for (int tap = 0; tap < 20 && ComicPanel::Instance()->IsOpen(); ++tap) {
        ClickAt(input, headless, {960, 540});
        headless.Step(30);
    }
    EXPECT_FALSE(ComicPanel::Instance()->IsOpen());
    // The first customer's tutorial card has paused the day: read its two pages.
    headless.Step(30);
    EXPECT_FALSE(GameManager::Instance()->isPlaying());
    ClickButton(input, headless, "TutorialNextButton");
    ClickButton(input, headless, "TutorialNextButton");
    EXPECT_TRUE(GameManager::Instance()->isPlaying());
    const CustomerManager& customers = *CustomerManager::Instance();
    for (int frame = 0; frame < 120 && customers.customerDataQueue.empty(); ++frame) headless.Step();
    EXPECT_FALSE(GameManager::Instance()->isTimeProgressing()) << "the clock waits for the talk";
    float tappedAt = 0;
    for (int tap = 0; tap < 20 && !GameManager::Instance()->isTimeProgressing(); ++tap) {
        headless.Step(10);
        tappedAt = engine::Time::time();
        const engine::Rect r =
            engine::RectTransformUtility::ScreenRect(customers.customerDataQueue.front()->transform());
        ClickAt(input, headless, {r.x + r.width * 0.5f, r.y + r.height * 0.85f});
    }
    EXPECT_TRUE(GameManager::Instance()->isTimeProgressing());
    return tappedAt;
}

TEST(RoadTest, AFirstDayRunsFromTheMainMenuToItsCloseAndIsSaved) {
    engine::Preferences::UseMemory();  // a first launch: no language chosen yet
    // The consent was answered before: the first scene replays it and loads the main scene.
    engine::Preferences::SetInt(PrivacyManager::ConsentKey(), 0);
    const std::filesystem::path save = DataManager::SaveFilePath();
    ASSERT_EQ(save.parent_path(), engine::DataFolder::Path());
    engine::Files::Delete(save);

    engine::InputInjector input;
    GameApp app(GameApp::Options{ZV_ASSET_DIR, {}});  // before the world, which it must outlive
    std::string error;
    ASSERT_TRUE(app.Load(&error)) << error;
    engine::HeadlessWorld headless;
    app.Start(headless.world());
    headless.Step();
    headless.AdvanceRealTime(PrivacyManager::kWaitSeconds);
    headless.Step(30);

    UIManager& ui = *UIManager::Instance();
    GameManager& game = *GameManager::Instance();
    ASSERT_EQ(ui.currentScreenId, ScreenID::MainMenu);
    ASSERT_NE(game.Clock().timeText(), nullptr);
    EXPECT_EQ(game.Clock().timeText()->text(), "07:30");

    // A tap anywhere on the main menu.
    ClickAt(input, headless, {960, 400});
    ASSERT_NE(game.Settings().localizationWindow(), nullptr);
    EXPECT_TRUE(game.Settings().localizationWindow()->gameObject().activeSelf());
    headless.Step(60);  // the window has faded in and the day has started behind it 0.8 s after the tap
    EXPECT_EQ(ui.currentScreenId, ScreenID::Customer);
    ClickButton(input, headless, "ConfirmButton");  // the language is chosen while the day starts
    const float talkEndedAt = WatchTheStory(input, headless);

    const LocationSceneBinding* erbil = LocationManager::Instance()->GetSceneBinding(Location::Erbil);
    ASSERT_NE(erbil, nullptr);
    bool duskAndNightSeen = false;
    float endReachedAt = -1;
    int mostAtCounter = 0;
    const CustomerManager& customers = *CustomerManager::Instance();
    // Erbil's day 1 lasts 90 s; the customers still waiting at 20:00 may keep the counter busy for as
    // long as their patience lasts.
    for (int frame = 0; frame < 400 * 60 && Closes(headless) == 0; ++frame) {
        headless.Step();
        const std::string& time = game.Clock().timeText()->text();
        if (time == "18:45") {
            duskAndNightSeen = erbil->duskBackgroundCanvasGroup->alpha() == 1.0f &&
                               erbil->nightBackgroundCanvasGroup->alpha() == 1.0f;
        }
        if (time == "20:00" && endReachedAt < 0) endReachedAt = engine::Time::time();
        // The first customer gets an empty cup; the rest are left to walk out.
        if (game.Totals().customersServed == 0 && !customers.customerDataQueue.empty() &&
            customers.customerDataQueue.front()->CanBeServed()) {
            customers.customerDataQueue.front()->ServeOrder(PreparationSteps(Container::Zimbrel),
                                                            Container::Zimbrel);
        }
        mostAtCounter = std::max(mostAtCounter, static_cast<int>(customers.customerDataQueue.size()));
    }
    const bool endReached = endReachedAt >= 0;
    EXPECT_FALSE(customers.HasCustomersAtCounter());
    EXPECT_GE(game.Totals().customersGenerated, 2);
    EXPECT_GE(mostAtCounter, 2);
    EXPECT_LE(mostAtCounter, CounterBuilder::kSlots);
    // The day ran at its city's pace: 90 s of clock after the talk.
    const float dayLasted = endReachedAt - talkEndedAt;
    EXPECT_GE(dayLasted, 90.0f);
    EXPECT_LE(dayLasted, 93.0f);
    EXPECT_TRUE(duskAndNightSeen);
    EXPECT_TRUE(endReached);
    EXPECT_EQ(Closes(headless), 1);
    EXPECT_FALSE(game.isTimeProgressing());

    headless.Step(3 * 60);  // nothing asks for a second close
    EXPECT_EQ(Closes(headless), 1);
    EXPECT_EQ(ui.currentScreenId, ScreenID::EndOfDay);
    EXPECT_TRUE(engine::Files::Exists(save));
    ClickButton(input, headless, "PrepareButton");  // the road goes on to the next day
    headless.Step(90);
    EXPECT_EQ(ui.currentScreenId, ScreenID::NewDay);
    EXPECT_TRUE(headless.log().Texts(engine::LogLevel::Error).empty())
        << headless.log().Texts(engine::LogLevel::Error).front();
}

}  // namespace
}  // namespace game
