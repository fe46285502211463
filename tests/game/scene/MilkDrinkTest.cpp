// A milk drink made in the real scene with the mouse alone, headless: with the milk set unlocked, a pan
// from its shelf gets milk from the jar, goes on the gas stove, where the heating game opens; the gas is
// turned off inside the band and the game ends perfectly; the pan pours into a glass with a handle, which
// then holds milk judged unfoamed and perfectly heated.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/DrinkDatabaseScriptableObject.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/preparation/heating/MilkPanMiniGame.h"
#include "game/preparation/ingredients/IngredientIndependentContainer.h"
#include "game/preparation/items/DragSpawnUI.h"
#include "game/preparation/items/ItemSlot.h"
#include "game/preparation/pouring/HeatingGauge.h"
#include "game/preparation/vessels/MilkPan.h"
#include "game/preparation/vessels/Zimbrel.h"
#include "game/scene/GameApp.h"
#include "support/HeadlessWorld.h"
#include "support/ShopUnlocks.h"

namespace game {
namespace {

engine::Vector2 Centre(const engine::RectTransform& rect) {
    const engine::Rect r = engine::RectTransformUtility::ScreenRect(rect);
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

class MilkDrinkTest : public ::testing::Test {
public:
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        input.MoveMouse(from);
        headless.Step();
        input.PressMouse(from);
        headless.Step();
        for (int i = 1; i <= 6; ++i) {
            input.MoveMouse(from + (to - from) * (i / 6.0f));
            headless.Step();
        }
        input.ReleaseMouse(to);
        headless.Step(30);
    }
    void Click(engine::Vector2 at) {
        input.PressMouse(at);
        headless.Step();
        input.ReleaseMouse(at);
        headless.Step();
    }
    template <class T>
    T* Find(const std::function<bool(T&)>& match) {
        for (T* item : engine::Object::FindObjectsOfType<T>(false))
            if (match(*item)) return item;
        return nullptr;
    }
    engine::Vector2 ShelfOf(ItemType type) {
        DragSpawnUI* shelf =
            Find<DragSpawnUI>([type](DragSpawnUI& s) { return s.SpawnedItemType() == type; });
        EXPECT_NE(shelf, nullptr) << EnumMemberName(type);
        return shelf != nullptr ? Centre(shelf->transform()) : engine::Vector2{};
    }
    ItemSlot* Place(ItemLocation location, ItemType accepting, int skip = 0) {
        for (ItemSlot* slot : engine::Object::FindObjectsOfType<ItemSlot>(false)) {
            if (slot->SlotLocation() != location) continue;
            const auto& types = slot->_acceptedItemTypes;
            if (!types.empty() && std::find(types.begin(), types.end(), accepting) == types.end()) continue;
            if (skip-- == 0) return slot;
        }
        return nullptr;
    }

    engine::InputInjector input;
    GameApp app{GameApp::Options{ZV_ASSET_DIR, {}}};
    engine::HeadlessWorld headless;
};

TEST_F(MilkDrinkTest, APersonMakesAMilkDrinkThroughTheHeatingGame) {
    engine::Preferences::UseMemory();
    std::string error;
    ASSERT_TRUE(app.Load(&error)) << error;
    app.Start(headless.world());
    headless.Step(30);
    GameManager& game = *GameManager::Instance();
    Click({960, 400});  // a new game; the language window opens and the day starts behind it
    headless.Step(60);
    for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>(false))
        if (button->gameObject().name() == "ConfirmButton") Click(Centre(button->transform()));
    headless.Step(30);
    testing::UnlockEverythingTheShopSells(game);
    game.OpenPreparationPanel();
    headless.Step(60);

    ItemSlot* first = Place(ItemLocation::InPreparationSlot, ItemType::MilkPan);
    ItemSlot* second = Place(ItemLocation::InPreparationSlot, ItemType::ZimbrelWithHandle, 1);
    ItemSlot* stove = Place(ItemLocation::InGasStoveHeatingArea, ItemType::MilkPan);
    ASSERT_TRUE(first && second && stove);
    Drag(ShelfOf(ItemType::MilkPan), Centre(first->transform()));
    MilkPan* pan = Find<MilkPan>([](MilkPan&) { return true; });
    ASSERT_NE(pan, nullptr);
    ASSERT_EQ(pan->CurrentSlot(), first);

    auto* jar = Find<IngredientIndependentContainer>(
        [](IngredientIndependentContainer& j) { return j.ingredient == Ingredient::Milk; });
    ASSERT_NE(jar, nullptr);
    Drag(Centre(jar->transform()), Centre(pan->dragZoneImage->transform()));
    headless.Step(30);
    ASSERT_EQ(pan->ingredientsIn, std::vector<Ingredient>{Ingredient::Milk});

    Drag(Centre(pan->dragZoneImage->transform()), Centre(stove->transform()));
    MilkPanMiniGame& miniGame = *MilkPanMiniGame::Instance();
    ASSERT_TRUE(miniGame.IsOpen());
    for (int i = 0; i < 10 * 60 && miniGame.heatingGauge->fillAmount < 0.65f; ++i) headless.Step();
    Click({960, 540});  // the gas off, inside the band
    EXPECT_FALSE(miniGame.isOnHeat());
    for (int i = 0; i < 10 * 60 && !pan->preparationSteps.Exists(Step::Heat); ++i) headless.Step();
    ASSERT_TRUE(pan->preparationSteps.Exists(Step::Heat));
    EXPECT_FLOAT_EQ(pan->foamAmount, 0);
    headless.Step(30);
    EXPECT_FALSE(miniGame.IsOpen());

    Drag(ShelfOf(ItemType::ZimbrelWithHandle), Centre(second->transform()));
    Zimbrel* cup = Find<Zimbrel>([](Zimbrel& z) { return z.itemType == ItemType::ZimbrelWithHandle; });
    ASSERT_NE(cup, nullptr);
    Drag(Centre(pan->dragZoneImage->transform()), Centre(cup->dragZoneImage->transform()));
    ASSERT_TRUE(pan->isPouring);
    headless.Step(90);
    Click(Centre(cup->dragZoneImage->transform()));
    headless.Step(30);
    EXPECT_FALSE(pan->isPouring);
    EXPECT_EQ(pan->pourAmount, 2);
    const PreparationSteps& log = cup->preparationSteps;
    EXPECT_TRUE(log.Exists(Step::MilkFoam));
    EXPECT_FALSE(log.IsMilkFoamy());
    EXPECT_EQ(log.GetAverageHeatAmountRelativeToGreenZone(), PreparationSteps::HeatComparision::PerfectHeat);
    const DrinkRecipeScriptableObject* drink =
        log.FindClosestMatchingRecipe(*game.Settings().databases().drinkDatabase);
    ASSERT_NE(drink, nullptr);
    EXPECT_EQ(drink->drink, Drink::Milk);
    EXPECT_TRUE(headless.log().Texts(engine::LogLevel::Warning).empty())
        << headless.log().Texts(engine::LogLevel::Warning).front();
}

}  // namespace
}  // namespace game
