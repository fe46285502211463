// The whole first road, headless: the real main scene starts on its main menu, a tap on a new game
// opens the language window and starts day 1 behind it, the clock runs at Erbil's pace to 20:00 with
// dusk and night coming in, the day closes exactly once and the save lands in the data folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/day/GameManager.h"
#include "game/day/LocationManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/scene/GameApp.h"
#include "game/panels/EndOfDayPanel.h"
#include "game/screens/UIManager.h"
#include "support/HeadlessWorld.h"

namespace game {
namespace {

TEST(RoadTest, AFirstDayRunsFromTheMainMenuToItsCloseAndIsSaved) {
    engine::Preferences::UseMemory();  // a first launch: no language chosen yet
    const std::filesystem::path save = DataManager::SaveFilePath();
    ASSERT_EQ(save.parent_path(), engine::DataFolder::Path());
    engine::Files::Delete(save);

    engine::InputInjector input;
    GameApp app(GameApp::Options{ZV_ASSET_DIR, {}});  // before the world, which it must outlive
    std::string error;
    ASSERT_TRUE(app.Load(&error)) << error;
    engine::HeadlessWorld headless;
    app.Start(headless.world());
    headless.Step(30);

    UIManager& ui = *UIManager::Instance();
    GameManager& game = *GameManager::Instance();
    ASSERT_EQ(ui.currentScreenId, ScreenID::MainMenu);
    ASSERT_NE(game.Clock().timeText(), nullptr);
    EXPECT_EQ(game.Clock().timeText()->text(), "07:30");

    // A tap anywhere on the main menu.
    input.PressMouse({960, 400});
    headless.Step();
    input.ReleaseMouse({960, 400});
    headless.Step();
    const float tappedAt = engine::Time::time();
    ASSERT_NE(game.Settings().localizationWindow(), nullptr);
    EXPECT_TRUE(game.Settings().localizationWindow()->gameObject().activeSelf());
    headless.Step(60);  // the window has faded in and the day has started behind it 0.8 s after the tap
    EXPECT_EQ(ui.currentScreenId, ScreenID::Customer);

    const LocationSceneBinding* erbil = LocationManager::Instance()->GetSceneBinding(Location::Erbil);
    ASSERT_NE(erbil, nullptr);
    bool duskAndNightSeen = false;
    bool endReached = false;
    // Erbil's day 1 lasts 90 s; give it a little more for the transitions.
    for (int frame = 0; frame < 100 * 60 && EndOfDayPanel::Instance()->opens == 0; ++frame) {
        headless.Step();
        const std::string& time = game.Clock().timeText()->text();
        if (time == "18:45") {
            duskAndNightSeen = erbil->duskBackgroundCanvasGroup->alpha() == 1.0f &&
                               erbil->nightBackgroundCanvasGroup->alpha() == 1.0f;
        }
        endReached = endReached || time == "20:00";
    }
    // The day ran at its city's pace: 90 s of clock after the language delay and the screen change.
    const float dayLasted = engine::Time::time() - tappedAt;
    EXPECT_GE(dayLasted, 90.0f);
    EXPECT_LE(dayLasted, 93.0f);
    EXPECT_TRUE(duskAndNightSeen);
    EXPECT_TRUE(endReached);
    EXPECT_EQ(EndOfDayPanel::Instance()->opens, 1);
    EXPECT_FALSE(game.isTimeProgressing());

    headless.Step(3 * 60);  // nothing asks for a second close
    EXPECT_EQ(EndOfDayPanel::Instance()->opens, 1);
    EXPECT_EQ(ui.currentScreenId, ScreenID::NewDay);  // the road goes on to the next day
    int closes = 0;
    for (const std::string& line : headless.log().Texts(engine::LogLevel::Info)) {
        if (line.rfind("Open EndOfDay, Star Count: ", 0) == 0) ++closes;
    }
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(engine::Files::Exists(save));
    EXPECT_TRUE(headless.log().Texts(engine::LogLevel::Error).empty())
        << headless.log().Texts(engine::LogLevel::Error).front();
}

}  // namespace
}  // namespace game
