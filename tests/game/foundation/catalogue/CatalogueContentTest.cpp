/*
 * Checks the shipped catalogue as data: whether its drinks, ingredients, shop, cities, customers
 * and sounds fit together so that the game can be played through. Game() loads it once and the
 * tests share that const copy, so they can run in any order. Questions of progress go through
 * Reachable, which turns the first shop entries and the city calendars into a set of owned
 * entries, and Ids reduces that set to the ids IsUnlocked takes. Checks over an enumeration expand
 * its member-list macro, so a member added there is tested without a change here. Snake links
 * enumeration names to the keys and clip paths in the data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "game/foundation/catalogue/CatalogueLoader.h"
#include "game/foundation/catalogue/ShopBundleScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/catalogue/ShopSkinScriptableObject.h"
#include "game/foundation/types/Achievement.h"
#include "game/foundation/types/Ingredient.h"
#include "game/foundation/types/ShopItemID.h"
#include "game/foundation/types/SkinID.h"
#include "game/preparation/judging/PreparationSteps.h"

namespace game {
namespace {

// The rules the authored catalogue must keep so that the game plays as designed.

const Catalogue& Game() {
    // The lambda runs on the first call and its result lives until the process ends, so the files
    // are read once however many tests ask.
    static const std::unique_ptr<Catalogue> catalogue = [] {
        engine::LogCapture capture;
        return CatalogueLoader::Load((std::filesystem::path(ZV_ASSET_DIR) / "catalogue")).catalogue;
    }();
    // Throwing fails the calling test with a readable reason, where dereferencing the null pointer
    // would bring down the whole test program.
    if (catalogue == nullptr) throw std::runtime_error("the game's catalogue does not load");
    return *catalogue;
}

// snake_case of an enumeration member, as asset ids and record keys spell it.
std::string Snake(const std::string& name) {
    // An underscore goes before a capital that starts a word, and everything is lowered: GreenTea
    // gives green_tea. A run of capitals stays together up to its last one, which belongs to the
    // next word, so ABTest gives ab_test. A digit gets no underscore before it, but a capital
    // after it does: Day2Night gives day2_night.
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // The test for i > 0 keeps a leading capital from producing an underscore and makes name[i
        // - 1] valid below. The casts to unsigned char matter because the cctype functions are
        // undefined for negative char values.
        if (std::isupper(static_cast<unsigned char>(c)) && i > 0) {
            const char before = name[i - 1];
            const bool wordStart =
                std::islower(static_cast<unsigned char>(before)) ||
                std::isdigit(static_cast<unsigned char>(before)) ||
                (i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1])));
            if (wordStart) out += '_';
        }
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// What a game can own through its first shop entries and the calendars of the cities up to `lastCity`
// (that city's own calendar up to `lastDay`), bundles opened up.
std::set<const ShopBaseScriptableObject*> Reachable(const Catalogue& c, bool withInitial, Location lastCity,
                                                    int lastDay) {
    // The set holds what has been accepted as owned, while the vector is a stack of entries still
    // to be opened. The order in which the stack is emptied does not affect the result.
    std::set<const ShopBaseScriptableObject*> owned;
    std::vector<const ShopBaseScriptableObject*> pending;
    if (withInitial) pending = c.shopDatabase.initialUnlockedShopItems;
    // Cities are taken in the order of the database and the walk stops after lastCity, so the
    // result is right only while that order is the story order.
    // CitiesInStoryOrderAndEveryItemAchievementEarnable checks it.
    for (const LocationScriptableObject* city : c.locationDatabase.locations) {
        for (const CalendarConfigurationScriptableObject* calendar : c.calendarDatabase.configurations) {
            if (calendar->location != city->location) continue;
            for (const CalendarDayEvent& event : calendar->events) {
                // The day limit applies to the last city alone; earlier cities count as finished.
                // With Baghdad and day 1, the whole Erbil calendar counts but from Baghdad only
                // the events up to day 1.
                if (city->location == lastCity && event.day > lastDay) continue;
                // Items listed on a cash event are not counted as unlocked.
                if (event.eventType == GameEventType::Cash) continue;
                pending.insert(pending.end(), event.unlockedItems.begin(), event.unlockedItems.end());
            }
        }
        if (city->location == lastCity) break;
    }
    while (!pending.empty()) {
        const ShopBaseScriptableObject* entry = pending.back();
        pending.pop_back();
        // An entry met before is dropped here. This opens a bundle at most once, so the loop ends
        // even if bundles contain each other or share items.
        if (!owned.insert(entry).second) continue;
        // The bundle itself stays in the owned set beside its contents, so both its own id and
        // theirs reach IsUnlocked.
        if (auto* bundle = dynamic_cast<const ShopBundleScriptableObject*>(entry)) {
            for (const BundleItem& item : bundle->includedItems) pending.push_back(item.includedItem);
        }
    }
    return owned;
}

// The set is ordered by address, so the ids come out in no meaningful order; use the result for
// membership, not for position.
std::vector<ShopItemID> Ids(const std::set<const ShopBaseScriptableObject*>& entries) {
    std::vector<ShopItemID> ids;
    for (const ShopBaseScriptableObject* entry : entries) ids.push_back(entry->id);
    return ids;
}

// Returns the first recipe for the drink, or null when there is none, so callers must check before
// using it.
const DrinkRecipeScriptableObject* FindDrink(const Catalogue& c, Drink drink) {
    for (const DrinkRecipeScriptableObject* recipe : c.drinkDatabase.drinkRecipeScriptableObjects) {
        if (recipe->drink == drink) return recipe;
    }
    return nullptr;
}

// Plays forward to day 1 of each city, with the earlier cities complete, and asks whether the
// default drink can be ordered there. That takes three things at once: an orderable recipe, a
// positive weight in that city and its unlock conditions met by then.
TEST(CatalogueContent, EachCitysDefaultDrinkIsOrderableThereOnItsFirstDay) {
    const Catalogue& c = Game();
    const std::pair<Location, Drink> defaults[] = {{Location::Erbil, Drink::BlackTea},
                                                   {Location::Baghdad, Drink::LemonBasrai},
                                                   {Location::Jordan, Drink::Coffee},
                                                   {Location::Riyadh, Drink::SaudiCoffee},
                                                   {Location::China, Drink::ChineseTea}};
    for (const auto& [city, drink] : defaults) {
        const DrinkRecipeScriptableObject* recipe = FindDrink(c, drink);
        // An assertion rather than an expectation, because the lines below dereference the recipe.
        // It ends the test, so the cities after a missing recipe are not checked in that run.
        ASSERT_NE(recipe, nullptr) << EnumMemberName(drink);
        EXPECT_TRUE(recipe->isOrderable) << EnumMemberName(drink);
        EXPECT_GT(recipe->GetWeightForLocation(city), 0.0f) << EnumMemberName(city);
        EXPECT_TRUE(recipe->IsUnlocked(Ids(Reachable(c, true, city, 1)))) << EnumMemberName(drink);
    }
}

// Looks up a record for each ingredient member, then asks that its shop item is listed in
// itemsData and that a complete playthrough unlocks it.
TEST(CatalogueContent, EveryIngredientHasARecordOwnedByAShopItem) {
    const Catalogue& c = Game();
    // China is the last city in story order and 15 the last day a calendar may hold, so this is
    // everything obtainable without counting what is sold but never unlocked.
    const std::vector<ShopItemID> everything = Ids(Reachable(c, true, Location::China, 15));
// The inner braces give each expansion its own scope, without which the repeated declaration of
// record would not compile. The member name is streamed as text so that a failure says which
// ingredient it concerns.
#define ZV_CHECK_INGREDIENT(member, value)                                                                 \
    {                                                                                                      \
        const IngredientScriptableObject* record =                                                         \
            c.drinkDatabase.GetIngredientScriptableObjectFromIngredient(Ingredient::member);               \
        ASSERT_NE(record, nullptr) << #member;                                                             \
        EXPECT_NE(                                                                                         \
            std::find(c.shopDatabase.itemsData.begin(), c.shopDatabase.itemsData.end(), record->shopItem), \
            c.shopDatabase.itemsData.end())                                                                \
            << #member;                                                                                    \
        EXPECT_TRUE(record->IsUnlocked(everything)) << #member << " can never be unlocked";                \
    }
    ZV_INGREDIENT_MEMBERS(ZV_CHECK_INGREDIENT)
#undef ZV_CHECK_INGREDIENT
    EXPECT_EQ(c.drinkDatabase.GetIngredientScriptableObjectFromIngredient(Ingredient::Milk)->form,
              IngredientForm::Liquid);
}

// Brews each recipe in several variants and expects the matcher to return that same recipe. A new
// recipe whose ingredients also fit an existing one can break this for either of them, so run it
// after changing ingredients or the order of recipes.
TEST(CatalogueContent, FirstFitMatchingFindsTheIntendedDrink) {
    const Catalogue& c = Game();
    engine::LogCapture capture;
    EXPECT_EQ(c.drinkDatabase.greenGooDrinkRecipe->drink, Drink::Goo);
    for (const DrinkRecipeScriptableObject* recipe : c.drinkDatabase.drinkRecipeScriptableObjects) {
        // The primaries alone, with each extra, and with all extras.
        std::vector<std::vector<const IngredientScriptableObject*>> extras{{}};
        // For a recipe with optional ingredients a and b the list becomes {}, {a}, {b}, {a, b},
        // which makes four cups. With no optional ingredient the empty list is simply tried twice.
        // Mixed subsets, such as two out of three extras, are not tried.
        std::vector<const IngredientScriptableObject*> all;
        for (const OptionalIngredient& optional : recipe->optionalIngredients) {
            extras.push_back({optional.ingredientScriptableObject});
            all.push_back(optional.ingredientScriptableObject);
        }
        extras.push_back(all);
        for (const auto& added : extras) {
            // A new cup for each variant, since logged steps add up and extras from the previous
            // variant would otherwise count in this one.
            PreparationSteps cup(recipe->defaultDrinkContainer);
            for (const PrimaryIngredient& primary : recipe->primaryIngredients) {
                cup.Log(Step::AddIngredient, primary.ingredientScriptableObject->ingredient,
                        Container::Kettle, recipe->defaultDrinkContainer);
            }
            for (const IngredientScriptableObject* extra : added) {
                cup.Log(Step::AddIngredient, extra->ingredient, Container::Kettle,
                        recipe->defaultDrinkContainer);
            }
            // Compares addresses, so a different recipe with equal contents does not pass.
            EXPECT_EQ(cup.FindClosestMatchingRecipe(c.drinkDatabase), recipe)
                << recipe->key << " with " << added.size() << " extras";
        }
        if (recipe->isOrderable) {
            // An orderable drink with zero weight in all cities would never be asked for, so one
            // positive weight is required.
            const bool orderedSomewhere =
                std::any_of(recipe->cityWeights.begin(), recipe->cityWeights.end(),
                            [](const CityDrinkWeight& w) { return w.weight > 0.0f; });
            EXPECT_TRUE(orderedSomewhere) << recipe->key;
            // An order holds at most 5 ingredients. Four primaries pass, as 4 + 1 = 5, while five
            // fail here although the loader accepts them, because no place would be left for an
            // extra.
            EXPECT_LE(recipe->primaryIngredients.size() + 1, 5u)
                << recipe->key << " leaves no room for extras";
        }
    }
}

// Checks both directions: each entry's key must be the snake_case name of its id, and each id of
// the enumeration must occur among the entries. Renaming a member therefore means renaming its key
// in the data too.
TEST(CatalogueContent, ShopHasOneEntryPerShopItemIdAndEverySkinOnce) {
    const Catalogue& c = Game();
    std::set<ShopItemID> ids;
    for (const auto& entry : c.shopEntries()) {
        ids.insert(entry->id);
        EXPECT_EQ(entry->key, Snake(EnumMemberName(entry->id))) << "entry id " << static_cast<int>(entry->id);
        EXPECT_FALSE(entry->name.empty()) << entry->key;
        EXPECT_NE(entry->name.find('/'), std::string::npos) << entry->key << " name must be a term";
    }
#define ZV_CHECK_SHOP_ID(member, value) EXPECT_TRUE(ids.contains(ShopItemID::member)) << #member;
    ZV_SHOP_ITEM_ID_MEMBERS(ZV_CHECK_SHOP_ID)
#undef ZV_CHECK_SHOP_ID

    std::set<SkinID> skinIds;
// Finds the skin by the key built from the member name and then compares the id, which catches a
// record whose key belongs to one skin and its id to another.
#define ZV_CHECK_SKIN(member, value)                                   \
    {                                                                  \
        const SkinScriptableObject* skin = c.FindSkin(Snake(#member)); \
        ASSERT_NE(skin, nullptr) << #member;                           \
        EXPECT_EQ(skin->id, SkinID::member);                           \
    }
    ZV_SKIN_ID_MEMBERS(ZV_CHECK_SKIN)
#undef ZV_CHECK_SKIN

    std::set<const SkinScriptableObject*> sold;
    // Holds the sprite count of the first skin seen for each item type, as the measure for later
    // ones.
    std::map<ItemType, size_t> slotsPerType;
    for (const ShopSkinScriptableObject* entry : c.shopDatabase.decorData) {
        // insert reports false when the same skin record was added before, which means two decor
        // entries sell it.
        EXPECT_TRUE(sold.insert(entry->skinData).second) << entry->key << " sells a skin twice";
        EXPECT_NE(entry->category, DecorCategory::None) << entry->key;
        for (ItemType type : entry->skinData->appliesToItemType) {
            // emplace leaves an existing count alone and returns it. If the first kettle skin has
            // 3 sprites, a later one with 2 is compared with 3 and fails.
            auto [it, added] = slotsPerType.emplace(type, entry->skinData->sprites.size());
            EXPECT_EQ(it->second, entry->skinData->sprites.size()) << entry->key << ": slot count differs";
        }
    }
}

TEST(CatalogueContent, CitiesInStoryOrderAndEveryItemAchievementEarnable) {
    const Catalogue& c = Game();
    const std::pair<Location, Achievement> cities[] = {
        {Location::Erbil, Achievement::UnlockLocationErbil},
        {Location::Baghdad, Achievement::UnlockLocationBaghdad},
        {Location::Jordan, Achievement::UnlockLocationJordan},
        {Location::Riyadh, Achievement::UnlockLocationRiyadh},
        {Location::China, Achievement::UnlockLocationChina}};
    // Must come before the loop, which indexes the locations by the length of the expected list.
    ASSERT_EQ(c.locationDatabase.locations.size(), std::size(cities));
    for (size_t i = 0; i < std::size(cities); ++i) {
        EXPECT_EQ(c.locationDatabase.locations[i]->location, cities[i].first);
        EXPECT_EQ(c.locationDatabase.locations[i]->unlockAchievement, cities[i].second);
        const auto calendar =
            std::find_if(c.calendarDatabase.configurations.begin(), c.calendarDatabase.configurations.end(),
                         [&](const CalendarConfigurationScriptableObject* config) {
                             return config->location == cities[i].first;
                         });
        ASSERT_NE(calendar, c.calendarDatabase.configurations.end()) << EnumMemberName(cities[i].first);
        // A new set for each city: two cities may both have an event on day 3, but one calendar
        // may not have two.
        std::set<int> days;
        for (const CalendarDayEvent& event : (*calendar)->events) {
            EXPECT_TRUE(days.insert(event.day).second)
                << EnumMemberName(cities[i].first) << " day " << event.day;
        }
    }

    // The scene's unlockable objects grant these achievements; the calendars must unlock them in play.
    const std::pair<Achievement, ItemType> itemAchievements[] = {
        {Achievement::UnlockItemGreenTea, ItemType::GreenTeaIngredientContainer},
        {Achievement::UnlockItemMilk, ItemType::MilkJarIngredientContainer},
        {Achievement::UnlockItemCardamom, ItemType::CardamomIngredientContainer},
        {Achievement::UnlockItemCinnamon, ItemType::CinnamonIngredientContainer},
        {Achievement::UnlockItemFlower, ItemType::FlowerIngredientContainer},
        {Achievement::UnlockItemLemoBasrai, ItemType::LemonBasraiTeaIngredientContainer},
        {Achievement::UnlockItemCoffee, ItemType::CoffeeIngredientContainer},
        {Achievement::UnlockItemSaudiCoffee, ItemType::SaudiCoffeeIngredientContainer},
        {Achievement::UnlockItemSaffron, ItemType::SaffronIngredientContainer},
        {Achievement::UnlockItemMint, ItemType::MintIngredientContainer}};
    // The initial shop entries are left out, because an item owned from the start would never be
    // unlocked in play and its achievement could not be earned that way.
    const auto fromCalendars = Reachable(c, false, Location::China, 15);
    for (const auto& [achievement, itemType] : itemAchievements) {
        const ItemType type = itemType;  // clang 14 and 16 cannot capture a structured binding in a lambda
        const bool unlocked = std::any_of(fromCalendars.begin(), fromCalendars.end(), [&](auto* entry) {
            // Entries of other kinds give null and are passed over. A bundle still counts through
            // its contents, which Reachable has added as entries of their own.
            auto* item = dynamic_cast<const ShopItemScriptableObject*>(entry);
            return item != nullptr && item->UnlocksItemType(type);
        });
        EXPECT_TRUE(unlocked) << EnumMemberName(achievement);
    }
}

TEST(CatalogueContent, CustomersCoverTheCrowdTheRivalAndTheSpecialGuest) {
    const Catalogue& c = Game();
    const CustomerDatabaseScriptableObject& customers = c.customerDatabase;
    std::set<Sex> sexes;
    std::set<CustomerType> types;
    int general = 0;
    for (const CustomerPresetScriptableObject* preset : customers.characterPresets) {
        EXPECT_NE(preset, customers.rivalPreset) << "the rival must not be drawn from a pool";
        // Presets tied to a city are checked against the rival above but do not count towards the
        // variety required of the general crowd.
        if (preset->location != Location::Global) continue;
        ++general;
        sexes.insert(preset->sex);
        types.insert(preset->customerType);
    }
    EXPECT_GE(general, 13);
    EXPECT_EQ(sexes.size(), 2u);
    EXPECT_GE(types.size(), 4u);
    EXPECT_TRUE(types.contains(CustomerType::Vip));

    for (const DialogueCollection& collection : c.dialogueDatabase.dialogueCollections) {
        const auto& variations = customers.rivalPreset->characterVariations;
        // The rival needs a look for each city in which a dialogue collection is set, so adding
        // dialogues for a new city also means adding a variation.
        EXPECT_TRUE(
            std::any_of(variations.begin(), variations.end(),
                        [&](const CharacterVariation& v) { return v.location == collection.locationIndex; }))
            << "no rival look for " << EnumMemberName(collection.locationIndex);
        EXPECT_GE(collection.day, 1);
        EXPECT_LE(collection.day, 15);
    }
    ASSERT_NE(customers.chinaSpecialPreset, nullptr);
    EXPECT_EQ(customers.chinaSpecialPreset->location, Location::China);
}

TEST(CatalogueContent, SoundsPlayAudiblyFromTheirOwnClips) {
    const Catalogue& c = Game();
    for (int i = 0; i < SoundDatabaseScriptableObject::SoundTypeCount; ++i) {
        const auto type = static_cast<SoundType>(i);
        const SoundList* sound = c.soundDatabase.Get(type);
        ASSERT_NE(sound, nullptr);
        EXPECT_GT(sound->volume, 0.0f) << sound->name;
        // One comparison covers both cases: NoAudio must have no clips, and every other sound must
        // have at least one.
        EXPECT_EQ(sound->audioClips.empty(), type == SoundType::NoAudio) << sound->name;
        for (size_t n = 0; n < sound->audioClips.size(); ++n) {
            // Clip files are numbered from 1 while the vector starts at 0, so the first clip of
            // MilkPotPickUp must be sfx/milk_pot_pick_up_1.
            EXPECT_EQ(sound->audioClips[n], "sfx/" + Snake(sound->name) + "_" + std::to_string(n + 1));
        }
    }
}

TEST(CatalogueContent, SpriteManifestIsSorted) {
    const std::vector<SpriteId>& manifest = Game().spriteManifest();
    // Equal neighbours count as sorted, and so does an empty list, which is why emptiness is
    // checked separately.
    EXPECT_TRUE(std::is_sorted(manifest.begin(), manifest.end()));
    EXPECT_FALSE(manifest.empty());
}

}  // namespace
}  // namespace game
