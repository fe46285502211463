// The achievements in the main scene with scripted game services: the served-customer thresholds, a city
// unlocked without its achievement, a signed-out unlock made good at the next start, the stickers at a
// day's end, duplicate definitions, the achievements screen offline and online, the popup of a tapped
// sticker, and reports that outlive their scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/localization/LocalizedText.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Preferences.h"
#include "engine/services/gameservices/ScriptedGameServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/save/Statistics.h"
#include "game/panels/EndOfDayPanel.h"
#include "game/scene/GameApp.h"
#include "game/scene/MainGameScene.h"
#include "game/scene/SceneBuilder.h"
#include "game/services/AchievementManager.h"
#include "game/services/AchievementPopupUI.h"
#include "game/services/AchievementSticker.h"
#include "game/services/AchievementsScreenUI.h"
#include "support/HeadlessWorld.h"
#include "support/LoadedApp.h"
#include "support/TestTemp.h"

namespace game {
namespace {

using engine::LogLevel;

// Runs the real main scene against scripted services, a headless platform and a save folder of its
// own. A test calls Start, possibly more than once, and then reads the outcome from the scene, the
// saved data, the reports and the log.
class AchievementsTest : public testing::LoadedApp {
protected:
    void SetUp() override {
        LoadedApp::SetUp();
        // The process id keeps test processes that run side by side out of each other's folder.
        // Removing it first clears what an earlier process with the same id may have left.
        dir = engine::TestTemp() / ("zv_achievements_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::DataFolder::Override(dir);
        engine::Preferences::UseMemory();
        // The client and the platform are handed pointers to members of this fixture, so TearDown
        // has to take them out again before the fixture is destroyed.
        engine::GameServicesClient::Install(&services);
        engine::Platform::Install(&platform);
        platform.SetInternetReachable(true);
    }
    void TearDown() override {
        // The world goes first, while the platform, the services and the folder are still in place
        // for whatever its objects do as they are destroyed.
        headless.reset();
        engine::Platform::Install(nullptr);
        engine::GameServicesClient::Install(nullptr);
        // An empty path lifts the override, before the folder itself is deleted.
        engine::DataFolder::Override({});
        std::filesystem::remove_all(dir);
    }

    // Starts the game's main scene; `edit` changes the loaded save before the first start.
    void Start(const std::function<void(GameDataVersion5&)>& edit = {}) {
        // The old world is gone before a new one is made, so a second Start acts like a restart
        // and two worlds do not overlap. Pointers taken from the earlier scene are invalid from
        // here on.
        headless.reset();
        headless = std::make_unique<engine::HeadlessWorld>();
        headless->BuildScene([this, &edit](engine::Scene&) {
            scene = MainGameScene::Build(builder, app_->catalogue());
            // Runs after Build, when the save is there to be changed, and before the steps below,
            // so the managers find the edited data when they start.
            if (edit) edit(*DataManager::GameData());
        });
        headless->Step(3);
    }
    AchievementManager& Manager() { return *scene.achievements.manager; }
    // Null when no sticker carries the achievement; StickerImage dereferences the result
    // unchecked, so ask it for defined ones.
    AchievementSticker* Sticker(Achievement a) {
        for (AchievementSticker* s : scene.achievements.stickers) {
            if (s->achievement == a) return s;
        }
        return nullptr;
    }
    engine::Image& StickerImage(Achievement a) {
        return *Sticker(a)->gameObject().GetComponent<engine::Image>();
    }
    // Keeps the order and the duplicates, so tests can tell a single report from a repeated one.
    std::vector<std::string> ReportedIds() {
        std::vector<std::string> ids;
        for (const auto& r : services.reports) ids.push_back(r.id);
        return ids;
    }
    // Reads the saved data and not the manager, so it tells what would survive a restart.
    bool Unlocked(Achievement a) {
        const auto& list = DataManager::GameData()->unlockedAchievements;
        return std::find(list.begin(), list.end(), a) != list.end();
    }
    // Compares the localization key and not the shown text, so the checks hold in whichever
    // language is active.
    std::string TermOf(engine::Text* text) {
        return text->gameObject().GetComponent<engine::LocalizedText>()->term();
    }

    std::filesystem::path dir;
    engine::ScriptedGameServices services;
    engine::HeadlessPlatform platform;
    std::unique_ptr<engine::HeadlessWorld> headless;
    // The initializer runs as the fixture is constructed, ahead of SetUp, so `app_` must be loaded
    // by then.
    SceneBuilder builder{app_->sprites(), ZV_ASSET_DIR};
    MainGameScene::Objects scene;
};

TEST_F(AchievementsTest, TheSceneDefinesEveryAchievementOnceWithItsSticker) {
    Start();
    EXPECT_EQ(Manager().achievementDefinitions().size(), 19u);
    EXPECT_EQ(scene.achievements.stickers.size(), 19u);
    for (const AchievementDefinition& d : Manager().achievementDefinitions()) {
        EXPECT_NE(d.stickerImage, nullptr) << engine::Fmt::Enum(d.achievement);
        EXPECT_FALSE(d.androidAchievementID.empty());
    }
    // A new game holds Erbil's achievement, reported again at start once signed in.
    EXPECT_EQ(ReportedIds(), std::vector<std::string>{"unlock_location_erbil"});
}

TEST_F(AchievementsTest, ServedCustomersUnlockAtTheTenthAndHundredthAndReportAgainAfter) {
    Start();
    services.reports.clear();
    struct Case {
        // The total before the serving: the row with 9 serves the tenth customer, the row with 99
        // the hundredth.
        uint64_t servedBefore;
        std::vector<std::string> reported;
    };
    const Case cases[] = {
        {8, {}},
        {9, {"serve_10_customers"}},   // the tenth unlocks
        {10, {"serve_10_customers"}},  // every one after reports again
        {98, {"serve_10_customers"}},
        {99, {"serve_10_customers", "serve_100_customers"}},  // the hundredth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.servedBefore + 1);
        // The total is set directly and the last customer added through the normal call, so a
        // threshold is crossed without serving everyone before it. The rows share one scene, and
        // unlocks carry over from row to row.
        Statistics::GetCustomerServed()->total = c.servedBefore;
        services.reports.clear();
        Statistics::AddCustomerServed(1);
        headless->Step(2);
        EXPECT_EQ(ReportedIds(), c.reported);
        // Holds because the row with 99 comes last. An unlock stays, so a row added after it would
        // find the achievement unlocked while this comparison expects false.
        EXPECT_EQ(Unlocked(Achievement::Serve100Customer), c.servedBefore == 99);
    }
    EXPECT_TRUE(Unlocked(Achievement::Serve10Customer));
    EXPECT_TRUE(Unlocked(Achievement::Serve100Customer));
    EXPECT_TRUE(headless->log().Contains(LogLevel::Info, "Achievement already rewarded: Serve10Customer"));
    EXPECT_TRUE(headless->log().Contains(LogLevel::Info, "serve_100_customers +100"));
}

TEST_F(AchievementsTest, ACityUnlockedWithoutItsAchievementGainsItAtStart) {
    // The location goes into the save without its achievement, which is the mismatch that the
    // start has to repair.
    Start([](GameDataVersion5& data) { data.unlockedLocations.push_back(Location::Baghdad); });
    EXPECT_TRUE(Unlocked(Achievement::UnlockLocationBaghdad));
    // The control: a city that was not added must not gain its achievement along the way.
    EXPECT_FALSE(Unlocked(Achievement::UnlockLocationJordan));
    const auto ids = ReportedIds();
    // Once as it is granted, once more with every saved achievement.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "unlock_location_baghdad"), 2);
}

TEST_F(AchievementsTest, AnUnlockWhileSignedOutIsKeptAndReportedAtTheNextStart) {
    // Set before Start, so the sign-in made at the start already fails.
    services.status = engine::SignInStatus::NetworkError;
    Start();
    services.reports.clear();
    Statistics::AddSweetsServed();
    headless->Step(3);
    EXPECT_TRUE(Unlocked(Achievement::ServeSweets));
    EXPECT_TRUE(services.reports.empty());
    EXPECT_TRUE(
        headless->log().Contains(LogLevel::Info, "Can't do Report Achievement Progress: Not Logged in"));
    // The second Start builds a new world from the saved data, so the unlock must be written out
    // first.
    DataManager::Save();

    services.status = engine::SignInStatus::Success;
    Start();
    const auto ids = ReportedIds();
    // Checks for presence only, since the start reports the other saved achievements as well.
    EXPECT_NE(std::find(ids.begin(), ids.end(), "serve_sweets"), ids.end());
}

TEST_F(AchievementsTest, NewStickersStartLockedAtTheDaysEndAndPopInOrderAThirdOfASecondApart) {
    Start();
    // The order of these two calls is the order in which the stickers pop later.
    Manager().UnlockAchievement(Achievement::UnlockItemMilk);
    Manager().UnlockAchievement(Achievement::ServeSweets);
    EndOfDayPanel::Instance()->Open();
    // No step has run since Open, so the new stickers must be locked as soon as the panel opens
    // and not first flash in full colour.
    EXPECT_EQ(StickerImage(Achievement::UnlockItemMilk).color(), AchievementManager::kLockedColor);
    EXPECT_EQ(StickerImage(Achievement::ServeSweets).color(), AchievementManager::kLockedColor);
    EXPECT_EQ(StickerImage(Achievement::UnlockLocationErbil).color(), AchievementManager::kUnlockedColor)
        << "earned on an earlier day";
    EXPECT_EQ(StickerImage(Achievement::Serve10Customer).color(), AchievementManager::kLockedColor);

    // The frame each sticker reaches its peak.
    int frame = 0, milkPeak = -1, sweetsPeak = -1;
    // 240 steps are four seconds at 60 a second, long enough for both pops to peak and settle back
    // to normal size.
    for (; frame < 240; ++frame) {
        headless->Step();
        auto peaked = [](engine::Image& i) { return i.transform().localScale().x > 1.29f; };
        // The negative start value means not seen yet, so the first frame at the peak is kept and
        // later ones do not overwrite it.
        if (milkPeak < 0 && peaked(StickerImage(Achievement::UnlockItemMilk))) milkPeak = frame;
        if (sweetsPeak < 0 && peaked(StickerImage(Achievement::ServeSweets))) sweetsPeak = frame;
    }
    // Checked before the subtraction, as a peak that was missed would leave -1 and make the
    // distance meaningless.
    ASSERT_GE(milkPeak, 0);
    ASSERT_GE(sweetsPeak, 0);
    // 0.3 seconds are 18 frames. The tolerance of 0.02 is a little over one frame, so 17 to 19
    // pass.
    EXPECT_NEAR((sweetsPeak - milkPeak) / 60.0, 0.3, 0.02);
    for (Achievement a : {Achievement::UnlockItemMilk, Achievement::ServeSweets}) {
        EXPECT_EQ(StickerImage(a).color(), AchievementManager::kUnlockedColor);
        EXPECT_FLOAT_EQ(StickerImage(a).transform().localScale().x, 1.0f);
    }
    EXPECT_TRUE(Manager().recentlyUnlockedAchievements().empty());
}

TEST_F(AchievementsTest, TheFirstOfTwoDefinitionsWins) {
    Start();
    AchievementDefinition first, second;
    first.achievement = second.achievement = Achievement::ServeSweets;
    first.descriptionKey = "first";
    second.descriptionKey = "second";
    // A default entry stands between the two, so the duplicate must be found even when it does not
    // directly follow the first.
    Manager().SetDefinitions({first, AchievementDefinition{}, second});
    EXPECT_TRUE(
        headless->log().Contains(LogLevel::Warning, "Duplicate achievement entry found: ServeSweets"));
    ASSERT_NE(Manager().GetAchievementDefinition(Achievement::ServeSweets), nullptr);
    EXPECT_EQ(Manager().GetAchievementDefinition(Achievement::ServeSweets)->descriptionKey, "first");
}

TEST_F(AchievementsTest, TheAchievementsScreenOfflineWarnsAndOnlineShowsEarnedLockedAndSecret) {
    Start();
    platform.SetInternetReachable(false);
    // The count is taken after the start, which signs in on its own, so only what OpenAchievements
    // asks for would show.
    const int asked = services.authentications;
    Manager().OpenAchievements();
    headless->Step(2);
    EXPECT_TRUE(headless->log().Contains(
        LogLevel::Warning,
        "[AchievementManager] User notifier not wired. Pending message: WarningMesseges/NO_CONNECTION_WARN"));
    EXPECT_EQ(services.authentications, asked) << "nothing is asked of the sign-in";
    EXPECT_FALSE(scene.achievements.screen->isShown());

    platform.SetInternetReachable(true);
    // Goes through the button this time, which also proves that it is wired to the manager.
    scene.achievements.openButton->GetComponent<engine::Button>()->onClick().Invoke();
    headless->Step(2);
    ASSERT_TRUE(scene.achievements.screen->isShown());
    for (const auto& tile : scene.achievements.screen->tiles) {
        // Three looks are told apart: an earned sticker is in full colour, a secret one is a
        // silhouette with the unknown text, and an ordinary locked one is a silhouette that still
        // shows its own description.
        if (tile.achievement == Achievement::UnlockLocationErbil) {
            EXPECT_EQ(tile.sticker->color(), engine::Color(1, 1, 1, 1));
        } else if (tile.achievement == Achievement::ServeGooToCustomer) {
            EXPECT_EQ(tile.sticker->color(), AchievementPopupUI::kSilhouette);
            EXPECT_EQ(TermOf(tile.description), AchievementPopupUI::kUnknownTerm);
        } else if (tile.achievement == Achievement::UnlockItemMilk) {
            EXPECT_EQ(tile.sticker->color(), AchievementPopupUI::kSilhouette);
            EXPECT_EQ(TermOf(tile.description), "Achievements/UnlockItemMilk");
        }
    }

    // The connection is still up, so the call gets past the offline check and fails at the
    // sign-in, with a different message.
    services.status = engine::SignInStatus::Canceled;
    Manager().OpenAchievements();
    headless->Step(2);
    EXPECT_TRUE(headless->log().Contains(
        LogLevel::Warning,
        "[AchievementManager] User notifier not wired. Pending message: not signed in to platform service"));
}

TEST_F(AchievementsTest, ATappedStickerOpensItsPopupAndAMissingDefinitionShowsNothing) {
    Start();
    AchievementPopupUI& popup = *scene.achievements.popup;
    auto tap = [&](Achievement a) {
        Sticker(a)->gameObject().GetComponent<engine::Button>()->onClick().Invoke();
        // Twenty steps, a third of a second at 60 a second, let the popup's fade finish before its
        // alpha is read.
        headless->Step(20);
    };
    tap(Achievement::ServeGooToCustomer);
    EXPECT_TRUE(headless->log().Contains(LogLevel::Info, "Sticker button clicked: ServeGooToCustomer"));
    EXPECT_EQ(popup.thumbnail->color(), AchievementPopupUI::kSilhouette);
    EXPECT_EQ(popup.thumbnail->sprite(), StickerImage(Achievement::ServeGooToCustomer).sprite());
    EXPECT_EQ(TermOf(popup.description), AchievementPopupUI::kUnknownTerm);
    auto* group = popup.gameObject().GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->blocksRaycasts());

    // Unlocking does not touch the popup here; the second tap fills it again, now with the real
    // colour and description.
    Manager().UnlockAchievement(Achievement::ServeGooToCustomer);
    tap(Achievement::ServeGooToCustomer);
    EXPECT_EQ(popup.thumbnail->color(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(TermOf(popup.description), "Achievements/ServeGooToCustomer");

    popup.CloseAchievementPopupPanel();
    headless->Step(20);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);

    // Cleared so that the comparison below can demand exactly one warning.
    headless->log().Clear();
    // A number cast to the enum stands for an achievement with no definition. The popup was closed
    // above, so an alpha of zero means that it stayed hidden.
    popup.OpenAchievementPopupPanel(static_cast<Achievement>(5));
    headless->Step(20);
    EXPECT_EQ(headless->log().Texts(LogLevel::Warning),
              std::vector<std::string>{"Achievement not found in dictionary: 5"});
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(AchievementsTest, ReportsThatOutliveTheirSceneAreDropped) {
    // Set before Start, so the answers to the start's own requests are held back too, not just the
    // one for the unlock below.
    services.answers.SetDeferred(true);
    Start();
    Manager().UnlockAchievement(Achievement::ServeSweets);
    services.reports.clear();
    engine::SceneManager::Register("Elsewhere", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Elsewhere");
    // The step carries out the scene change, so the old scene is gone before the answers are
    // released.
    headless->Step();
    headless->log().Clear();
    services.answers.Release();  // sign-in answers for the reports made in the old scene
    headless->Step(3);
    // A late answer could either send a report or log that it can't. Both are ruled out, so the
    // callback must have been dropped altogether.
    EXPECT_TRUE(services.reports.empty());
    EXPECT_FALSE(headless->log().ContainsPart(LogLevel::Info, "Can't do Report"));
}

}  // namespace
}  // namespace game
