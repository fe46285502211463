/*
 * Checks how shop entries change the list of owned ids and the objects on the table, and how
 * recipes and ingredients read that list. A shop test builds a fresh ShopFixture, calls an entry
 * with its context, then compares the id list, the journal or the captured warnings. The fakes
 * write to one journal, so the order of calls can be compared across different objects. The
 * context works on the fixture's own lists, which is why results are read from f.unlocked. The
 * recipe tests need no table and pass the owned ids directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/catalogue/ShopBundleScriptableObject.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/catalogue/ShopOfferScriptableObject.h"
#include "game/foundation/catalogue/ShopSkinScriptableObject.h"
#include "game/foundation/catalogue/SkinScriptableObject.h"

namespace game {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Table objects that write what is done to them into one shared journal.
struct Journal {
    // Lines stay in call order, and comparing the whole list also catches an extra or repeated
    // call.
    std::vector<std::string> lines;
};

// Holds a reference to the journal, which must therefore outlive it. The type it reports decides
// whether an entry picks it; the name tells two objects of one type apart.
class FakeUnlockable : public IUnlockableItem {
public:
    FakeUnlockable(Journal& journal, ItemType type, std::string name)
        : journal_(journal), type_(type), name_(name) {}
    ItemType GetUnlockableItemType() const override { return type_; }
    void UnlockItem() override { journal_.lines.push_back("unlock " + name_); }
    void UnlockDefaultSkinAndApplySkin() override { journal_.lines.push_back("default skin " + name_); }

private:
    Journal& journal_;
    ItemType type_;
    std::string name_;
};

class FakeSkinnable : public ISkinnableItem {
public:
    FakeSkinnable(Journal& journal, ItemType type, std::string name)
        : journal_(journal), type_(type), name_(name) {}
    ItemType GetSkinnableItemType() const override { return type_; }
    // Writes the skin's key and not its id, hence lines such as "apply kettle_gold to kettle".
    void ApplySkin(const SkinScriptableObject& skin) override {
        journal_.lines.push_back("apply " + skin.key + " to " + name_);
    }
    void SetEquippedSkin() override { journal_.lines.push_back("equip " + name_); }

private:
    Journal& journal_;
    ItemType type_;
    std::string name_;
};

// A small shop: a kettle item (kettle and samovar), a gold kettle skin, a cash offer and a bundle of all
// three, with a first kettle, a second kettle and a samovar on the table.
struct ShopFixture {
    // Declared before the fakes, because members are initialised in declaration order and the
    // fakes bind to it.
    Journal journal;
    ShopItemScriptableObject kettleItem;
    SkinScriptableObject goldSkin;
    ShopSkinScriptableObject goldSkinEntry;
    ShopOfferScriptableObject cashOffer;
    ShopBundleScriptableObject bundle;
    FakeUnlockable firstKettle{journal, ItemType::Kettle, "first kettle"};
    FakeUnlockable secondKettle{journal, ItemType::Kettle, "second kettle"};
    FakeSkinnable kettleSkin{journal, ItemType::Kettle, "kettle"};
    FakeSkinnable samovarSkin{journal, ItemType::Samovar, "samovar"};
    FakeSkinnable secondKettleSkin{journal, ItemType::Kettle, "second kettle"};
    std::vector<ShopItemID> unlocked;
    // The lists point at members of this same fixture, so a copied fixture would still point at
    // the objects of the one it came from.
    std::vector<IUnlockableItem*> unlockables{&firstKettle, &secondKettle};
    std::vector<ISkinnableItem*> skinnables{&kettleSkin, &samovarSkin, &secondKettleSkin};
    ShopUnlockContext context{unlocked, unlockables, skinnables};

    ShopFixture() {
        kettleItem.id = ShopItemID::Samovar;
        // Samovar comes first although no FakeUnlockable has that type, so the kettle is reached
        // only if a missing type does not end the loop.
        kettleItem.unlockedItemTypes = {ItemType::Samovar, ItemType::Kettle};
        goldSkin.key = "kettle_gold";
        goldSkin.id = SkinID::KettleGoldSkin;
        goldSkin.appliesToItemType = {ItemType::Kettle};
        goldSkinEntry.id = ShopItemID::KettleGold;
        goldSkinEntry.skinData = &goldSkin;
        cashOffer.id = ShopItemID::Cash;
        bundle.id = ShopItemID::MilkSetShopBundle;
        // The entries carry both flag values; the bundle test expects the item and the skin to be
        // unlocked either way.
        bundle.includedItems = {{true, &kettleItem}, {false, &goldSkinEntry}, {true, &cashOffer}};
    }
};

// The calls record KettleGold, nothing for the cash offer, then Samovar. The repeats change
// neither the list nor its order.
TEST(ShopUnlock, RecordsAnIdOnceInOrderOfFirstUnlock) {
    ShopFixture f;
    f.goldSkinEntry.UnlockWithoutApplying(f.context);
    f.cashOffer.Unlock(f.context);
    f.goldSkinEntry.UnlockWithoutApplying(f.context);
    f.kettleItem.Unlock(f.context);
    f.kettleItem.Unlock(f.context);
    EXPECT_EQ(f.unlocked, (std::vector<ShopItemID>{ShopItemID::KettleGold, ShopItemID::Samovar}));
    EXPECT_TRUE(f.kettleItem.IsUnlocked(f.unlocked));
    EXPECT_FALSE(f.cashOffer.IsUnlocked(f.unlocked));
}

// Both kettles match the item, yet just the first in the list is unlocked and given its default
// skin.
TEST(ShopUnlock, ItemUnlocksTheFirstObjectOfEachTypeAndWarnsForAMissingOne) {
    ShopFixture f;
    LogCapture capture;
    f.kettleItem.Unlock(f.context);
    // The id is recorded even though one of the item's types had no object to unlock.
    EXPECT_EQ(f.unlocked, std::vector<ShopItemID>{ShopItemID::Samovar});
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              std::vector<std::string>{"UnlockableItem of type not found: Samovar"});
    EXPECT_EQ(f.journal.lines,
              (std::vector<std::string>{"unlock first kettle", "default skin first kettle"}));
}

// The bundle's own id comes first, then those of its entries in order. The item touches one
// kettle, while the skin goes to both kettles and passes over the samovar. The default skin is set
// before the gold one, so gold is applied last.
TEST(ShopUnlock, BundleUnlocksItsEntriesByTheirOwnRulesButRecordsNoOffer) {
    ShopFixture f;
    LogCapture capture;
    f.bundle.Unlock(f.context);
    EXPECT_EQ(f.unlocked, (std::vector<ShopItemID>{ShopItemID::MilkSetShopBundle, ShopItemID::Samovar,
                                                   ShopItemID::KettleGold}));
    EXPECT_EQ(f.journal.lines,
              (std::vector<std::string>{"unlock first kettle", "default skin first kettle",
                                        "apply kettle_gold to kettle", "equip kettle",
                                        "apply kettle_gold to second kettle", "equip second kettle"}));
}

// ApplySkin needs the entry's id in the owned list. That list is empty here, so the call warns,
// touches no object and does not unlock the skin as a side effect.
TEST(ShopUnlock, ALockedSkinIsNotApplied) {
    ShopFixture f;
    LogCapture capture;
    f.goldSkinEntry.ApplySkin(f.context);
    EXPECT_EQ(capture.Texts(LogLevel::Warning), std::vector<std::string>{"Skin not unlocked"});
    EXPECT_TRUE(f.journal.lines.empty());
    EXPECT_TRUE(f.unlocked.empty());
}

TEST(ShopUnlock, SkinIsUsableWhenAnOwnedItemBringsOneOfItsTypes) {
    ShopFixture f;
    ShopItemScriptableObject samovarOnly;
    samovarOnly.unlockedItemTypes = {ItemType::Samovar};
    const std::vector<const ShopItemScriptableObject*> none;
    const std::vector<const ShopItemScriptableObject*> samovar{&samovarOnly};
    // The first item brings no kettle, so the match comes from the second: one fitting item among
    // the owned ones is enough.
    const std::vector<const ShopItemScriptableObject*> both{&samovarOnly, &f.kettleItem};
    EXPECT_FALSE(f.goldSkinEntry.IsUsableByAnyUnlockedItem(none));
    EXPECT_FALSE(f.goldSkinEntry.IsUsableByAnyUnlockedItem(samovar));
    EXPECT_TRUE(f.goldSkinEntry.IsUsableByAnyUnlockedItem(both));
    // Without the requirement the owned items do not matter, so even the empty list passes.
    f.goldSkinEntry.requireUnlockableItemToApplySkin = false;
    EXPECT_TRUE(f.goldSkinEntry.IsUsableByAnyUnlockedItem(none));

    ShopDatabaseScriptableObject database;
    database.itemsData = {&samovarOnly, &f.kettleItem};
    f.kettleItem.Unlock(f.context);
    // samovarOnly keeps its default id, which is not owned, so the database returns kettleItem
    // alone, matched by its id Samovar.
    EXPECT_EQ(database.GetUnlockedItems(f.unlocked),
              std::vector<const ShopItemScriptableObject*>{&f.kettleItem});
}

TEST(RecipeLookups, WeightsUnlocksAndOrderableExtras) {
    ShopItemScriptableObject teaItem, mintItem;
    teaItem.id = ShopItemID::BlackTeaLeaves;
    mintItem.id = ShopItemID::Mint;
    IngredientScriptableObject tea, mint, water;
    tea.shopItem = &teaItem;
    mint.shopItem = &mintItem;
    // Water and tea share one shop item, so owning BlackTeaLeaves alone unlocks both primaries.
    water.shopItem = &teaItem;
    DrinkRecipeScriptableObject recipe;
    EXPECT_TRUE(recipe.IsUnlocked({}));  // no primaries
    recipe.primaryIngredients = {{&water}, {&tea}};
    recipe.optionalIngredients = {{&mint}, {&tea}};
    // Baghdad is listed twice and the first entry wins: 2.0, not 7.0. China is not listed and
    // weighs 0.
    recipe.cityWeights = {{Location::Baghdad, 2.0f}, {Location::Erbil, 0.5f}, {Location::Baghdad, 7.0f}};

    EXPECT_EQ(recipe.GetWeightForLocation(Location::Baghdad), 2.0f);
    EXPECT_EQ(recipe.GetWeightForLocation(Location::Erbil), 0.5f);
    EXPECT_EQ(recipe.GetWeightForLocation(Location::China), 0.0f);
    EXPECT_FALSE(recipe.IsUnlocked({ShopItemID::Mint}));
    EXPECT_TRUE(recipe.IsUnlocked({ShopItemID::BlackTeaLeaves}));
    // Mint is dropped because its item is not owned; tea stays, although it is a primary
    // ingredient too.
    const auto orderable = recipe.GetOrderableOptionalIngredients({ShopItemID::BlackTeaLeaves});
    ASSERT_EQ(orderable.size(), 1u);
    EXPECT_EQ(orderable[0].ingredientScriptableObject, &tea);
    // The test assigns no containers, so this is the recipe's default.
    EXPECT_EQ(recipe.GetRequiredContainers()[0], Container::Zimbrel);
}

// Reads the defaults of a fresh ingredient. It was given no shop item, so owning some other id
// does not unlock it.
TEST(RecipeLookups, ANewIngredientGoesOnlyInTheKettleAndCostsOne) {
    const IngredientScriptableObject ingredient;
    EXPECT_EQ(ingredient.allowedIn, std::vector<Container>{Container::Kettle});
    EXPECT_EQ(ingredient.cost, 1.0f);
    EXPECT_FALSE(ingredient.IsUnlocked({ShopItemID::Samovar}));
}

}  // namespace
}  // namespace game
