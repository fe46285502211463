// Erbil's whole story, headless on the real main scene: every day starts from the new-day button through
// the calendar, each customer is served a judged log of its own order, each day ends on its results with
// stars, and the results after day 15 unlock Baghdad, where one more day is played.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/customers/CustomerController.h"
#include "game/customers/CustomerManager.h"
#include "game/customers/SpeechBubble.h"
#include "game/day/CalendarManager.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/CalendarDatabaseScriptableObject.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/catalogue/LocationDatabaseScriptableObject.h"
#include "game/foundation/catalogue/LocationScriptableObject.h"
#include "game/foundation/catalogue/ShopBaseScriptableObject.h"
#include "game/foundation/runtime/BuildEnvironmentInfo.h"
#include "game/foundation/save/DataManager.h"
#include "game/panels/EndOfDayPanel.h"
#include "game/panels/LocationPanel.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/preparation/judging/PreparationSteps.h"
#include "game/scene/GameApp.h"
#include "game/screens/UIManager.h"
#include "support/HeadlessWorld.h"
#include "support/TestTemp.h"

namespace game {
namespace {

constexpr float kFrame = 0.1f;           // coarse frames
constexpr int kServedBeforeEvening = 4;  // then the clock jumps to the evening: the day's rest is the same

class StoryRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A save of its own: other tests of this folder run beside it on theirs.
        dir = engine::TestTemp() / ("zv_story_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::DataFolder::Override(dir);
        engine::Preferences::UseMemory();
        engine::Preferences::SetString(BuildEnvironmentInfo::PreferenceKey("LanguageCode_"), "en");
        std::string error;
        ASSERT_TRUE(app.Load(&error)) << error;
        app.Start(headless.world(), false);  // straight to the main scene, past the consent gate
        headless.Step(30);
        // A player who has watched the intro comic and read every tutorial: the run is about the days.
        GameDataVersion5& data = *DataManager::GameData();
        data.comicData.seenComicPages.push_back(ComicPage::IntroductionToGameErbilCity);
        for (TutorialID id :
             {TutorialID::ExplainCustomerCardsAndTakingOrders, TutorialID::ExplainPreparingTeaThenServing,
              TutorialID::ExplainPreparingMilk, TutorialID::ExplainWashing}) {
            data.tutorialData.MarkCompleted(id);
        }
    }

    void Click(const std::string& name) {
        for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>(false)) {
            if (button->gameObject().name() != name) continue;
            const engine::Rect r = engine::RectTransformUtility::ScreenRect(button->transform());
            const engine::Vector2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
            input.PressMouse(at);
            headless.Step(1, kFrame);
            input.ReleaseMouse(at);
            headless.Step(1, kFrame);
            return;
        }
        ADD_FAILURE() << "no active button " << name;
    }

    // The log a careful player makes for the order: its ingredients, heated and poured in their zones.
    static PreparationSteps JudgedLog(const PickedDrinkRecipe& order) {
        const Container cup = order.recipe->defaultDrinkContainer;
        PreparationSteps steps(cup);
        for (const IngredientScriptableObject* i : order.allIngredients) {
            steps.Log(Step::AddIngredient, i->ingredient, Container::Kettle, cup);
        }
        steps.Log(Step::Heat, 0.75f, 0.05f, 0.7f, 0.8f, Container::Kettle, cup);
        steps.Log(Step::Pour, 0.75f, 0.05f, 0.7f, 0.8f, Container::Kettle, cup);
        return steps;
    }

    void TearDown() override {
        engine::DataFolder::Override({});
        std::filesystem::remove_all(dir);
    }

    // Serves everyone who can be served until the day closes; the stars of the day.
    int PlayDay() {
        GameManager& game = *GameManager::Instance();
        CustomerManager& customers = *CustomerManager::Instance();
        for (int frame = 0; frame < 100 && !game.IsDayActive(); ++frame) headless.Step(1, kFrame);
        EXPECT_TRUE(game.IsDayActive());
        bool evening = false;
        std::vector<CustomerController*> served;
        for (int frame = 0; frame < 400 / kFrame && game.IsDayActive(); ++frame) {
            headless.Step(1, kFrame);
            if (!evening && game.Totals().customersServed >= kServedBeforeEvening) {
                evening = true;
                game.SetDayGameTime(DataManager::GameData()->GetDayGameTime().day, 19, 50);
            }
            // Each customer gets one cup (a pooled customer comes back later for a new order).
            std::erase_if(served, [&customers](CustomerController* c) {
                return std::find(customers.customerDataQueue.begin(), customers.customerDataQueue.end(), c) ==
                       customers.customerDataQueue.end();
            });
            // A story day's first customer talks before ordering: taps read the talk through.
            if (!customers.customerDataQueue.empty() &&
                !engine::Object::FindObjectsOfType<SpeechBubble>(false).empty()) {
                engine::PointerEventData tap;
                customers.customerDataQueue.front()->OnPointerDown(tap);
            }
            for (CustomerController* customer : customers.customerDataQueue) {
                if (customer->CanBeServed() &&
                    std::find(served.begin(), served.end(), customer) == served.end()) {
                    served.push_back(customer);
                    const PickedDrinkRecipe& order = customer->currentPickedDrinkDrinkRecipe;
                    customer->ServeOrder(JudgedLog(order), order.recipe->defaultDrinkContainer);
                }
            }
        }
        EXPECT_FALSE(game.IsDayActive());
        headless.Step(60, kFrame);  // the results count up
        return GameManager::Instance()->GetStarCount();
    }

    std::filesystem::path dir;
    engine::InputInjector input;
    GameApp app{GameApp::Options{ZV_ASSET_DIR, {}}};  // before the world, which it must outlive
    engine::HeadlessWorld headless;
};

TEST_F(StoryRunTest, ErbilsFifteenDaysUnlockBaghdad) {
    GameManager& game = *GameManager::Instance();
    UIManager& ui = *UIManager::Instance();
    GameDataVersion5& data = *DataManager::GameData();
    input.PressMouse({960, 400});  // the main menu: day 1 starts at once, without the calendar
    headless.Step(1, kFrame);
    input.ReleaseMouse({960, 400});
    for (int day = 1; day <= 15; ++day) {
        SCOPED_TRACE("Erbil day " + std::to_string(day));
        if (day > 1) {
            Click("NewDayButton");
            headless.Step(80, kFrame);  // the calendar shows, then starts the day
        }
        EXPECT_EQ(data.GetDayGameTime().day, day);
        EXPECT_GT(PlayDay(), 0);
        EXPECT_EQ(ui.currentScreenId, ScreenID::EndOfDay);
        if (day == 15) {
            EXPECT_TRUE(EndOfDayPanel::Instance()->isUnlockLocationMode());
            EXPECT_TRUE(std::count(data.storyFinishedLocations.begin(), data.storyFinishedLocations.end(),
                                   Location::Erbil));
        }
        Click("PrepareButton");
        headless.Step(30, kFrame);
        EXPECT_EQ(ui.currentScreenId, ScreenID::NewDay);
    }
    // Every calendar unlock of the season is owned.
    for (ShopItemID item :
         {ShopItemID::Cardamom, ShopItemID::Cinnamon, ShopItemID::MilkJar, ShopItemID::Sweets}) {
        EXPECT_TRUE(std::count(data.unlockedShopItems.begin(), data.unlockedShopItems.end(), item))
            << engine::Fmt::Enum(item);
    }
    ASSERT_EQ(data.location, Location::Baghdad);
    EXPECT_TRUE(game.IsLocationUnlocked(Location::Baghdad));
    EXPECT_TRUE(
        std::count(data.unlockedShopItems.begin(), data.unlockedShopItems.end(), ShopItemID::LemoBasrai));

    Click("NewDayButton");
    headless.Step(80, kFrame);
    EXPECT_EQ(data.GetDayGameTime().day, 1);  // a new city's first day is not skipped
    EXPECT_GT(PlayDay(), 0);
    EXPECT_EQ(game.GetLocationDayCount(Location::Baghdad), 1);
    EXPECT_EQ(game.GetLocationDayCount(Location::Erbil), 15);
    EXPECT_TRUE(headless.log().Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(headless.log().Texts(engine::LogLevel::Warning).empty())
        << headless.log().Texts(engine::LogLevel::Warning).front();
}

// The catalogue's seasons, city after city: on every story day the table can make something the city's
// customers order, and each day event's unlocks are owned once its day has come.
TEST_F(StoryRunTest, EveryCitysSeasonHasSomethingToOrderEveryDay) {
    GameManager& game = *GameManager::Instance();
    GameDataVersion5& data = *DataManager::GameData();
    const LocationDatabaseScriptableObject& cities = *game.Settings().databases().locationDatabase;
    for (const LocationScriptableObject* city : cities.locations) {
        const Location location = city->location;
        SCOPED_TRACE(engine::Fmt::Enum(location));
        if (location != Location::Erbil) {
            EXPECT_NE(city->unlockAchievement, Achievement::None);
            LocationPanel::Instance()->UnlockAndMoveToLocation(location);
        }
        ASSERT_EQ(data.location, location);
        const CalendarConfigurationScriptableObject* season =
            CalendarManager::Instance()->GetConfigurationForLocation(location);
        ASSERT_NE(season, nullptr);
        for (int day = 1; day <= DayGameTime::MaxDay; ++day) {
            SCOPED_TRACE(day);
            data.SetDayGameTime(DayGameTime(day, 7, 30));
            game.BackfillUnlocksForAllLocations();
            const auto orderable = PreparationTable::Instance()->GetOrderableDrinkRecipes();
            EXPECT_TRUE(std::any_of(orderable.begin(), orderable.end(),
                                    [location](const DrinkRecipeScriptableObject* r) {
                                        return r->GetWeightForLocation(location) > 0;
                                    }));
            for (const CalendarDayEvent& event : season->events) {
                if (event.day > day) continue;
                EXPECT_NE(event.eventType == GameEventType::Cash, !event.unlockedItems.empty()) << event.day;
                for (const ShopBaseScriptableObject* item : event.unlockedItems)
                    EXPECT_TRUE(item->IsUnlocked(data.unlockedShopItems)) << item->key;
            }
        }
    }
}

}  // namespace
}  // namespace game
