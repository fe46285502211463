// A milk drink made in the real scene with the mouse alone, headless: with the milk set unlocked, a pan
// from its shelf gets milk from the jar, goes on the gas stove, where the heating game opens; the gas is
// turned off inside the band and the game ends perfectly; the pan pours into a glass with a handle, which
// then holds milk judged unfoamed and perfectly heated.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PlayFixture.h"
#include "engine/ui/Image.h"
#include "game/day/ShopUnlocks.h"
#include "game/foundation/catalogue/DrinkDatabaseScriptableObject.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/preparation/heating/MilkPanMiniGame.h"
#include "game/preparation/ingredients/IngredientIndependentContainer.h"
#include "game/preparation/pouring/HeatingGauge.h"
#include "game/preparation/vessels/MilkPan.h"
#include "game/preparation/vessels/Zimbrel.h"

namespace game {
namespace {

class MilkDrinkTest : public testing::PlayFixture {
public:
    template <class T>
    static T* Find(bool (*match)(T&)) {
        for (T* item : engine::Object::FindObjectsOfType<T>(false))
            if (match(*item)) return item;
        return nullptr;
    }
    // Drops wait for the flight back or the fill to settle.
    void DragAndWait(engine::Vector2 from, engine::Vector2 to) {
        Drag(from, to);
        Seconds(0.5f);
    }
};

TEST_F(MilkDrinkTest, APersonMakesAMilkDrinkThroughTheHeatingGame) {
    for (const ShopItemScriptableObject* item : game->Settings().databases().shopDatabase->itemsData)
        ShopUnlocks::Unlock(*item);
    ASSERT_TRUE(GoToTheTable(Customer()));
    ItemSlot* first = FreePlace(ItemLocation::InPreparationSlot, ItemType::MilkPan);
    ItemSlot* stove = FreePlace(ItemLocation::InGasStoveHeatingArea, ItemType::MilkPan);
    ASSERT_TRUE(first && stove);
    DragAndWait(Centre(ShelfOf(ItemType::MilkPan)->transform()), Centre(first->transform()));
    MilkPan* pan = first->gameObject().GetComponentInChildren<MilkPan>();
    ASSERT_NE(pan, nullptr);

    auto* jar = Find<IngredientIndependentContainer>(
        [](IngredientIndependentContainer& j) { return j.ingredient == Ingredient::Milk; });
    ASSERT_NE(jar, nullptr);
    DragAndWait(Centre(jar->transform()), Centre(pan->dragZoneImage->transform()));
    ASSERT_EQ(pan->ingredientsIn, std::vector<Ingredient>{Ingredient::Milk});

    DragAndWait(Centre(pan->dragZoneImage->transform()), Centre(stove->transform()));
    MilkPanMiniGame& miniGame = *MilkPanMiniGame::Instance();
    ASSERT_TRUE(miniGame.IsOpen());
    for (int i = 0; i < 10 * 60 && miniGame.heatingGauge->fillAmount < 0.65f; ++i) headless.Step();
    Click({960, 540});  // the gas off, inside the band
    EXPECT_FALSE(miniGame.isOnHeat());
    for (int i = 0; i < 10 * 60 && !pan->preparationSteps.Exists(Step::Heat); ++i) headless.Step();
    ASSERT_TRUE(pan->preparationSteps.Exists(Step::Heat));
    EXPECT_FLOAT_EQ(pan->foamAmount, 0);
    Seconds(0.5f);
    EXPECT_FALSE(miniGame.IsOpen());

    ItemSlot* cupSlot = nullptr;
    Zimbrel* cup = CupOnTheTable<Zimbrel>(ItemType::ZimbrelWithHandle, cupSlot);
    ASSERT_NE(cup, nullptr);
    Drag(Centre(pan->dragZoneImage->transform()), At(cup->dragZoneImage->transform(), 0.5f, 0.3f));
    ASSERT_TRUE(pan->isPouring);
    Seconds(1.5f);
    Click(At(cup->dragZoneImage->transform(), 0.5f, 0.1f));
    Seconds(0.5f);
    EXPECT_FALSE(pan->isPouring);
    EXPECT_EQ(pan->pourAmount, 2);
    const PreparationSteps& log = cup->preparationSteps;
    EXPECT_TRUE(log.Exists(Step::MilkFoam));
    EXPECT_FALSE(log.IsMilkFoamy());
    EXPECT_EQ(log.GetAverageHeatAmountRelativeToGreenZone(), PreparationSteps::HeatComparision::PerfectHeat);
    const DrinkRecipeScriptableObject* drink =
        log.FindClosestMatchingRecipe(*game->Settings().databases().drinkDatabase);
    ASSERT_NE(drink, nullptr);
    EXPECT_EQ(drink->drink, Drink::Milk);
    EXPECT_TRUE(headless.log().Texts(engine::LogLevel::Warning).empty())
        << headless.log().Texts(engine::LogLevel::Warning).front();
}

}  // namespace
}  // namespace game
