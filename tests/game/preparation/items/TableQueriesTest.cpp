// What the table answers: which drinks can be ordered from what stands on it, which drop targets light up
// for a dragged item, and which slots take which items.
#include <gtest/gtest.h>

#include <vector>

#include "../TableFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Material.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/preparation/ingredients/IngredientContainer.h"
#include "game/preparation/items/Highlightable.h"

namespace game {
namespace {

using testing::TableFixture;

// ---- orderable recipes

enum class Jar { None, Active, Hidden, HiddenAndActive };

// One row of table state and the drinks it should leave orderable. The expected list is compared
// in order, so tea has to come before milk.
struct OrderableCase {
    const char* name;
    bool teaShelf;   // the tea-glass shelf is active
    bool teaLeaves;  // the black tea leaves' shop item is owned
    Jar teaJar;
    bool milkOrderable;
    bool shelfWithoutItem;  // an extra active shelf whose template makes no Item
    std::vector<Drink> expected;
};

class OrderableTable : public TableFixture, public ::testing::WithParamInterface<OrderableCase> {
public:
    // Kept in the fixture rather than in the test body because drinks.ingredients stores their
    // addresses, which then stay valid through TearDown.
    ShopItemScriptableObject water, leaves, milk;
};

TEST_P(OrderableTable, FollowsTheShelvesJarsAndUnlocks) {
    const OrderableCase c = GetParam();
    // Water and milk are given ids that are owned in each row, so the tea leaves are the one
    // ingredient whose ownership varies.
    water.id = ShopItemID::Cash;
    leaves.id = ShopItemID::BlackTeaLeaves;
    milk.id = ShopItemID::MilkJar;
    drinks.ingredients[0].shopItem = &water;
    drinks.ingredients[1].shopItem = &leaves;
    drinks.ingredients[2].shopItem = &milk;
    GameDataVersion5& data = *DataManager::GameData();
    data.unlockedShopItems = {ShopItemID::Cash, ShopItemID::MilkJar};
    if (c.teaLeaves) data.unlockedShopItems.push_back(ShopItemID::BlackTeaLeaves);
    // The fixture hands out the recipe as a pointer to const, so the cast is needed to set the
    // flag for each row.
    const_cast<DrinkRecipeScriptableObject*>(drinks.milk)->isOrderable = c.milkOrderable;
    shelf->gameObject().SetActive(c.teaShelf);
    // A hidden jar still exists on the canvas, which is what separates Jar::Hidden from Jar::None,
    // where no jar is made at all.
    auto addJar = [&](bool active) {
        engine::Object* object = engine::Object::Create("TeaJar", canvas);
        object->AddComponent<IngredientContainer>()->ingredient = Ingredient::BlackTeaLeaves;
        object->SetActive(active);
    };
    if (c.teaJar == Jar::Active || c.teaJar == Jar::HiddenAndActive) addJar(true);
    if (c.teaJar == Jar::Hidden || c.teaJar == Jar::HiddenAndActive) addJar(false);
    if (c.shelfWithoutItem) {
        // The shelf is active and has a prefab, so it would count as a glass if shelves were
        // merely counted. With the tea shelf off, the row expects milk alone.
        auto* bare = engine::Object::Create("Bare", canvas)->AddComponent<DragSpawnUI>();
        bare->dragPrefab = &cupPrefab;  // authored without an item type
    }

    std::vector<Drink> got;
    for (const DrinkRecipeScriptableObject* recipe : table->GetOrderableDrinkRecipes())
        got.push_back(recipe->drink);
    EXPECT_EQ(got, c.expected);
}

// Having no jar for the leaves does not hold tea back, but once jars exist at least one must be
// active: None and HiddenAndActive give tea, Hidden does not. An active jar does not replace
// ownership either, as LeavesNotOwned shows. Milk stays orderable with the tea shelf off, so its
// cup does not depend on that shelf.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderableTable,
    ::testing::Values(
        OrderableCase{"Everything", true, true, Jar::None, true, false, {Drink::BlackTea, Drink::Milk}},
        OrderableCase{"NoGlassOnTheShelf", false, true, Jar::None, true, false, {Drink::Milk}},
        OrderableCase{"LeavesNotOwned", true, false, Jar::Active, true, false, {Drink::Milk}},
        OrderableCase{"ActiveJar", true, true, Jar::Active, true, false, {Drink::BlackTea, Drink::Milk}},
        OrderableCase{"OnlyJarHidden", true, true, Jar::Hidden, true, false, {Drink::Milk}},
        OrderableCase{"HiddenJarBesideAnActiveOne",
                      true,
                      true,
                      Jar::HiddenAndActive,
                      true,
                      false,
                      {Drink::BlackTea, Drink::Milk}},
        OrderableCase{"NotOrderable", true, true, Jar::None, false, false, {Drink::BlackTea}},
        OrderableCase{"ShelfWithoutItemAddsNoCup", false, true, Jar::None, true, true, {Drink::Milk}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContainerMapping, OnlyCupsAndPouringVesselsHaveAContainer) {
    EXPECT_EQ(PreparationTable::TryMapItemTypeToContainer(ItemType::ChineseKettle), Container::Kettle);
    EXPECT_EQ(PreparationTable::TryMapItemTypeToContainer(ItemType::SaudiCoffeeCup), Container::SaudiCoffee);
    EXPECT_EQ(PreparationTable::TryMapItemTypeToContainer(ItemType::ChineseCup), Container::ChineseCup);
    // These types yield an empty result rather than some default container, so callers have to
    // test for a value before using it.
    EXPECT_FALSE(PreparationTable::TryMapItemTypeToContainer(ItemType::Samovar));
    EXPECT_FALSE(PreparationTable::TryMapItemTypeToContainer(ItemType::SugarIngredientContainer));
}

// ---- slots

struct AcceptCase {
    const char* name;
    std::vector<ItemType> accepted;
    bool taken;  // another item holds the slot
    ItemType type;
    bool expected;
};

class AcceptTable : public TableFixture, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(AcceptTable, TakesByKindAndType) {
    const AcceptCase c = GetParam();
    ItemSlot* slot = MakeSlot("Slot", {100, 100}, ItemLocation::InSamovarHeatingArea, c.accepted);
    auto* other = engine::Object::Create("Other", canvas)->AddComponent<Item>();
    // The occupant goes in first and must be accepted, or the Taken row would be testing a free
    // slot.
    if (c.taken) {
        ASSERT_TRUE(slot->TryAccept(*other));
    }
    auto* item = engine::Object::Create("Item", canvas)->AddComponent<Item>();
    item->itemType = c.type;
    // The item starts out held by slotA, so the next call is a move between slots. No Release is
    // called here: TryAccept itself has to free the old slot, and only when it succeeds.
    slotA->TryAccept(*item);
    EXPECT_EQ(slot->TryAccept(*item), c.expected);
    EXPECT_EQ(item->CurrentSlot(), c.expected ? slot : slotA);
    EXPECT_EQ(item->itemLocation,
              c.expected ? ItemLocation::InSamovarHeatingArea : ItemLocation::InPreparationSlot);
    EXPECT_EQ(slotA->IsEmpty(), c.expected) << "the old slot lets go only when the new one takes it";
}

// Each refusal has one cause. UnlistedType meets a free slot whose list names just Kettle, while
// Taken has an empty list, which accepts any type, so only the occupant can turn the item away.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptTable,
    ::testing::Values(
        AcceptCase{"NoListTakesAll", {}, false, ItemType::MilkPan, true},
        AcceptCase{"ListedType", {ItemType::Kettle, ItemType::MilkPan}, false, ItemType::MilkPan, true},
        AcceptCase{"UnlistedType", {ItemType::Kettle}, false, ItemType::MilkPan, false},
        AcceptCase{"Taken", {}, true, ItemType::Kettle, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableFixture, TheFirstOverrideOfATypeWinsAndAHeldItemIsTakenAgain) {
    ItemSlot* slot = MakeSlot("Slot", {100, 100}, ItemLocation::InPreparationSlot);
    // The fallback for types without an override. An override replaces it and is not added to it:
    // the kettle gets {5, 6}, not {6, 7}.
    slot->_itemPositionOffset = {1, 1};
    slot->_itemPositionOverrides = {
        {ItemType::Kettle, {5, 6}}, {ItemType::Zimbrel, {7, 8}}, {ItemType::Kettle, {9, 9}}};
    auto* kettle = engine::Object::Create("Kettle", canvas)->AddComponent<Item>();
    auto* pan = engine::Object::Create("Pan", canvas)->AddComponent<Item>();
    pan->itemType = ItemType::MilkPan;
    // The kettle's itemType is never set here, so this relies on Kettle being the default type of
    // an Item. The later {9, 9} entry for the same type is ignored.
    EXPECT_EQ(slot->GetItemPositionOffset(*kettle), (engine::Vector2{5, 6}));
    EXPECT_EQ(slot->GetItemPositionOffset(*pan), (engine::Vector2{1, 1}));
    ASSERT_TRUE(slot->TryAccept(*kettle));
    // Accepting the item already held reports success although the slot is occupied, unlike the
    // Taken row, where a different item asks.
    EXPECT_TRUE(slot->TryAccept(*kettle));
    // Release takes effect only for the item the slot holds, so a late call for some other item
    // cannot empty it.
    slot->Release(pan);  // not the held one: nothing changes
    EXPECT_EQ(slot->CurrentItem(), kettle);
}

}  // namespace
}  // namespace game
