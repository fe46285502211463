// Draws the main scene on the pure-software renderer, one picture per screen, into the test data folder
// (scene-*.png, for a person to look at), and fails when a frame cannot be drawn or anything warns.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/ManualRealClock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/services/gameservices/GameServicesClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/customers/CustomerManager.h"
#include "game/day/CalendarManager.h"
#include "game/day/GameManager.h"
#include "game/day/ShopUnlocks.h"
#include "game/day/TutorialManager.h"
#include "game/day/UnlockableItem.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/save/DataManager.h"
#include "game/panels/ComicPanel.h"
#include "game/panels/DailyLoginUI.h"
#include "game/panels/EndOfDayPanel.h"
#include "game/panels/LocationPanel.h"
#include "game/panels/RecipePanel.h"
#include "game/panels/ShopCardUI.h"
#include "game/panels/ShopPanel.h"
#include "game/preparation/ingredients/IngredientClump.h"
#include "game/preparation/ingredients/IngredientContainer.h"
#include "game/preparation/items/DragSpawnUI.h"
#include "game/preparation/items/ItemSlot.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/preparation/items/SkinnableItem.h"
#include "game/preparation/judging/PreparationSteps.h"
#include "game/preparation/vessels/Kettle.h"
#include "game/preparation/vessels/MilkPan.h"
#include "game/preparation/vessels/Zimbrel.h"
#include "game/scene/GameApp.h"
#include "game/screens/UIManager.h"
#include "game/services/AchievementManager.h"
#include "game/services/BugReportSystem.h"
#include "game/services/CheatManager.h"
#include "game/services/PlayerNotice.h"
#include "game/services/PrivacyManager.h"

namespace game {
namespace {

struct Shot {
    const char* name;
    int width, height;
};

void PrintTo(const Shot& shot, std::ostream* out) {
    *out << shot.name;
}

class SceneRenderTest : public ::testing::TestWithParam<Shot> {};

TEST_P(SceneRenderTest, DrawsEveryScreenWithItsSprites) {
    const Shot shot = GetParam();
    engine::Preferences::UseMemory();
    engine::Files::Delete(DataManager::SaveFilePath());  // a first launch, whatever ran here before
    engine::LogCapture log;
    GameApp app(GameApp::Options{ZV_ASSET_DIR, {}});
    std::string error;
    ASSERT_TRUE(app.Load(&error)) << error;
    engine::SdlWindow::UsePureSoftware();
    engine::BackendOptions options;
    options.window.width = shot.width;
    options.window.height = shot.height;
    options.window.vsync = false;
    options.assets = app.assets();
    auto backend = engine::SdlBackend::Create(options, &error);
    if (!backend) GTEST_SKIP() << "SDL cannot make an offscreen software renderer: " << error;

    const std::string prefix =
        (engine::DataFolder::Path() / ("scene-" + std::string(shot.name) + "-")).string();
    // Each picture set plays on a new game of its own: the shop's purchase writes a save, which the next
    // set (or one drawn at the same time) must not start from.
    const std::filesystem::path saves = engine::DataFolder::Path() / ("save-" + std::string(shot.name));
    std::filesystem::remove_all(saves);
    engine::DataFolder::Override(saves);
    auto clock = std::make_unique<engine::ManualRealClock>();
    engine::ManualRealClock& realClock = *clock;
    engine::World world(std::move(clock));
    app.Start(world);
    // Frames run undrawn up to the last one, which is drawn and saved.
    auto take = [&](const char* screen, int frames) {
        backend->Detach();
        for (int i = 1; i < frames; ++i) {
            realClock.Advance(1.0 / 60.0);  // real time keeps pace with the frames
            world.Step(1.0f / 60.0f);
        }
        EXPECT_TRUE(backend->RenderFrames(world, 1, prefix + screen + ".png")) << screen;
    };
    // A first launch: the consent question, answered, leads to the main menu.
    take("consent-loading", 2);
    take("consent", 45);
    ASSERT_FALSE(engine::Object::FindObjectsOfType<PrivacyManager>(false).empty());
    engine::Object::FindObjectsOfType<PrivacyManager>(false).front()->DONotSendData();
    take("main-menu", 30);
    GameManager& game = *GameManager::Instance();
    game.MainMenuTapToStart();  // a first launch: the language window, then day 1 behind it
    take("language", 40);
    game.ShowLocaliztionPanle(false);
    take("comic", 40);
    // The intro comic, tapped through; then day 1's rival talks before ordering.
    ComicPanel& comic = *ComicPanel::Instance();
    for (int tap = 0; tap < 20 && comic.IsOpen(); ++tap) {
        comic.TapOnComicPage();
        for (int i = 0; i < 25; ++i) world.Step(1.0f / 60.0f);
    }
    take("tutorial", 60);  // the first customer's tutorial card over the counter
    TutorialManager::Instance()->CompleteCurrentTutorial();
    take("story", 150);
    CustomerManager& customers = *CustomerManager::Instance();
    for (int tap = 0; tap < 20 && !game.isTimeProgressing() && !customers.customerDataQueue.empty(); ++tap) {
        engine::PointerEventData press;
        customers.customerDataQueue.front()->OnPointerDown(press);
        for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
    }
    take("customer", 60);
    // The first customer gets a cup and leaves; the spawn loop fills the counter and the crowd behind it.
    if (!customers.customerDataQueue.empty()) {
        customers.customerDataQueue.front()->ServeOrder(PreparationSteps(Container::Zimbrel),
                                                        Container::Zimbrel);
    }
    take("counter", 8 * 60);
    game.SetDayGameTime(1, 16, 30);
    take("dusk", 75);
    game.SetDayGameTime(1, 19, 0);
    take("night", 75);
    game.OpenPreparationPanel();
    take("preparation", 45);
    TutorialManager::Instance()->CompleteCurrentTutorial();
    // Everything the shop sells that stands on the table, through the shop's own unlock.
    {
        for (const ShopItemScriptableObject* item : game.Settings().databases().shopDatabase->itemsData)
            ShopUnlocks::Unlock(*item);
    }
    take("preparation-unlocked", 5);
    {
        // A tea glass lifted off its shelf lights the places that take it; put down, it takes tea.
        DragSpawnUI* shelf = nullptr;
        for (DragSpawnUI* place : engine::Object::FindObjectsOfType<DragSpawnUI>(false))
            if (place->SpawnedItemType() == ItemType::Zimbrel) shelf = place;
        ASSERT_NE(shelf, nullptr);
        engine::PointerEventData data;
        shelf->OnBeginDrag(data);
        PreparationTable& table = *PreparationTable::Instance();
        ASSERT_TRUE(table.currentGameObjectBeingDragged);
        auto* cup = table.currentGameObjectBeingDragged.Get()->GetComponent<Zimbrel>();
        cup->transform().SetPosition({shot.width * 0.45f, shot.height * 0.45f, 0});
        take("preparation-drag", 35);
        ItemSlot* slot = nullptr;
        for (ItemSlot* s : engine::Object::FindObjectsOfType<ItemSlot>(false))
            if (s->SlotLocation() == ItemLocation::InPreparationSlot && slot == nullptr) slot = s;
        data.pointerCurrentRaycast.gameObject = &slot->gameObject();
        shelf->OnEndDrag(data);
        ASSERT_EQ(cup->CurrentSlot(), slot);
        // A kettle from its shelf: filled at the tap, tea from its jar, heated on the gas stove, poured.
        auto slotAt = [](ItemLocation location) {
            for (ItemSlot* s : engine::Object::FindObjectsOfType<ItemSlot>(false))
                if (s->SlotLocation() == location) return s;
            return static_cast<ItemSlot*>(nullptr);
        };
        auto dropOn = [&data](auto& dragged, engine::Object& target) {
            data.pointerCurrentRaycast.gameObject = &target;
            dragged.OnEndDrag(data);
        };
        DragSpawnUI* kettleShelf = nullptr;
        for (DragSpawnUI* place : engine::Object::FindObjectsOfType<DragSpawnUI>(false))
            if (place->SpawnedItemType() == ItemType::Kettle) kettleShelf = place;
        ASSERT_NE(kettleShelf, nullptr);
        kettleShelf->OnBeginDrag(data);
        auto* kettle = table.currentGameObjectBeingDragged.Get()->GetComponent<Kettle>();
        ASSERT_NE(kettle, nullptr);
        dropOn(*kettleShelf, slotAt(ItemLocation::InSamovarWaterArea)->gameObject());
        take("preparation-kettle-fill", 50);
        IngredientClump* tea = nullptr;
        for (IngredientContainer* jar : engine::Object::FindObjectsOfType<IngredientContainer>(false))
            if (jar->ingredient == Ingredient::BlackTeaLeaves) tea = jar->LiveClump();
        ASSERT_NE(tea, nullptr);
        tea->OnBeginDrag(data);
        dropOn(*tea, kettle->dragZoneImage->gameObject());
        world.Step(1.0f);
        kettle->OnBeginDrag(data);
        dropOn(*kettle, slotAt(ItemLocation::InGasStoveHeatingArea)->gameObject());
        take("preparation-kettle-heat", 200);
        kettle->OnPointerDown(data);
        kettle->OnBeginDrag(data);
        kettle->transform().SetPosition(cup->transform().position() + engine::Vector3{0, 60, 0});
        data.pointerCurrentRaycast.gameObject = &cup->dragZoneImage->gameObject();
        kettle->OnEndDrag(data);
        EXPECT_TRUE(cup->isPouringInto);
        take("preparation-pour", 150);
        // Carried up, the filled glass goes over to the counter, whose order cards grow as drop targets.
        engine::PointerEventData carry;
        carry.position = {shot.width * 0.5f, shot.height * 0.8f};
        cup->OnBeginDrag(carry);
        cup->OnDrag(carry);
        cup->transform().SetPosition({carry.position.x, carry.position.y, 0});
        take("counter-carry", 45);
        cup->OnEndDrag(carry);  // on nothing: it drops back to the table
        take("preparation-back", 90);
        // A milk pan from its shelf with milk, on the gas stove: the heating game opens over the table;
        // drawn with the heat in its band.
        DragSpawnUI* panShelf = nullptr;
        for (DragSpawnUI* place : engine::Object::FindObjectsOfType<DragSpawnUI>(false))
            if (place->SpawnedItemType() == ItemType::MilkPan) panShelf = place;
        ASSERT_NE(panShelf, nullptr);
        world.Step(3.0f);  // the kettle's pour ends and the stove is free
        kettle->OnBeginDrag(data);
        dropOn(*kettle, slotAt(ItemLocation::InWashing)->gameObject());
        panShelf->OnBeginDrag(data);
        auto* pan = table.currentGameObjectBeingDragged.Get()->GetComponent<MilkPan>();
        ASSERT_NE(pan, nullptr);
        ItemSlot* freeSlot = nullptr;
        for (ItemSlot* s : engine::Object::FindObjectsOfType<ItemSlot>(false))
            if (s->SlotLocation() == ItemLocation::InPreparationSlot && s->IsEmpty() && freeSlot == nullptr)
                freeSlot = s;
        ASSERT_NE(freeSlot, nullptr);
        dropOn(*panShelf, freeSlot->gameObject());
        world.Step(0.1f);  // the new pan starts
        ASSERT_TRUE(pan->AddIngredient(Ingredient::Milk));
        world.Step(0.5f);
        pan->OnBeginDrag(data);
        dropOn(*pan, slotAt(ItemLocation::InGasStoveHeatingArea)->gameObject());
        EXPECT_TRUE(pan->AwaitsHeat());
        take("preparation-milk-game", 240);
    }
    RecipePanel::Instance()->Open();
    take("recipe-book", 30);
    RecipePanel::Instance()->Close();
    game.OpenMenu();
    take("pause", 5);
    {
        // The bug button's form over the menu, then the notice of a sent report above everything.
        auto forms = engine::Object::FindObjectsOfType<BugReportSystem>(true);
        ASSERT_EQ(forms.size(), 1u);
        forms[0]->gameObject().SetActive(true);
        take("bug-report", 5);
        forms[0]->gameObject().SetActive(false);
        engine::Object::FindObjectsOfType<PlayerNotice>(true).at(0)->Show(
            "WarningMesseges/THANK_YOU_BUG_WARN");
        take("notice", 5);
    }
    CheatManager::Instance()->TogglePanel();
    take("cheats", 5);
    CheatManager::Instance()->TogglePanel();
    game.CloseMenu();
    UIManager::Instance()->OpenScreen(ScreenID::NewDay, true);
    take("new-day", 45);
    // The shop, a skin bought with its reward overlay, and the skin on the table.
    ShopPanel::Instance()->Open();
    take("shop", 45);
    DataManager::GameData()->cash = 1000;
    for (ShopCardUI* card : ShopPanel::Instance()->decorCards())
        if (card->ShopItem()->key == "storage_shelf_red") card->button->onClick().Invoke();
    take("shop-reward", 26);
    ShopPanel::Instance()->CloseRewardOverlay();
    take("shop-bought", 30);
    // The tabs and cards in a right-to-left language.
    engine::Localization& localization = engine::Localization::Instance();
    const std::string language = localization.CurrentLanguage();
    for (const std::string& name : localization.EnabledLanguages())
        if (localization.GetLanguageCode(name) == "ku") localization.SetCurrentLanguage(name);
    take("shop-ku", 5);
    localization.SetCurrentLanguage(language);
    // The red shelf bought above stands on the table.
    UIManager::Instance()->OpenScreen(ScreenID::Customer, true);
    take("back-to-counter", 40);
    game.OpenPreparationPanel();
    take("preparation-bought-skin", 45);
    LocationPanel::Instance()->OpenLocationPanel();
    take("cities", 45);
    LocationPanel::Instance()->CloseLocationPanel();
    take("new-day-again", 45);
    // The day's end with its figures and two new stickers popping, then the achievements screen.
    game.Totals() = {};
    game.Totals().sales = 12.5f;
    game.Totals().tips = 2;
    game.Totals().customersGenerated = 2;
    game.Totals().dailySatisfaction = 1.2f;
    AchievementManager& achievements = *AchievementManager::Instance();
    achievements.UnlockAchievement(Achievement::UnlockItemMilk);
    achievements.UnlockAchievement(Achievement::ServeSweets);
    for (int card = 0; card < 4; ++card) TutorialManager::Instance()->CompleteCurrentTutorial();
    EndOfDayPanel::Instance()->Open();
    take("end-of-day", 150);
    CalendarManager::Instance()->OpenCalendar();
    take("calendar", 60);
    engine::GameServicesClient::Current().ShowAchievements();  // what a signed-in, online open shows
    take("achievements", 10);
    DailyLoginUI::Instance()->OpenDailyLogin();
    take("daily-login", 30);
    DataManager::GameData()->dailyLogin.isRewardClaimedToday = true;  // as a claim leaves it, unsaved
    DailyLoginUI::Instance()->OpenDailyLogin();
    take("daily-login-claimed", 5);

    // A missing or unreadable sprite, a term without text, a screen change without its data: all warn.
    for (const std::string& warning : log.Texts(engine::LogLevel::Warning)) ADD_FAILURE() << warning;
    engine::DataFolder::Override({});
    std::filesystem::remove_all(saves);
}

INSTANTIATE_TEST_SUITE_P(Aspects, SceneRenderTest,
                         ::testing::Values(Shot{"16x9", 1920, 1080}, Shot{"4x3", 1024, 768},
                                           Shot{"21x9", 2560, 1080}, Shot{"square", 1080, 1080}),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                             std::string name = info.param.name;
                             return "Aspect" + name;
                         });

}  // namespace
}  // namespace game
