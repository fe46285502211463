/*
 * Reads drink recipes from JSON and answers what can be ordered from them with the shop items
 * unlocked so far. Read resolves ingredient keys to record pointers through the reader's index, so
 * the ingredients must be loaded before the recipes. The unlock queries then follow those pointers
 * and leave the decision to each ingredient, which asks its shop item.
 */
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"

#include "game/foundation/catalogue/CatalogueIndex.h"
#include "game/foundation/catalogue/CatalogueReader.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"

namespace game {

bool DrinkRecipeScriptableObject::IsUnlocked(const std::vector<ShopItemID>& unlockedShopItems) const {
    for (const PrimaryIngredient& primary : primaryIngredients) {
        // The pointer is followed unchecked, so the ingredients must be resolved before this is
        // asked. One locked primary ingredient locks the whole recipe, while optional ones have no
        // say.
        if (!primary.ingredientScriptableObject->IsUnlocked(unlockedShopItems)) return false;
    }
    return true;
}

std::vector<OptionalIngredient> DrinkRecipeScriptableObject::GetOrderableOptionalIngredients(
    const std::vector<ShopItemID>& unlockedShopItems) const {
    std::vector<OptionalIngredient> result;
    for (const OptionalIngredient& optional : optionalIngredients) {
        // A locked optional ingredient is just left out; it does not make the recipe unavailable.
        if (optional.ingredientScriptableObject->IsUnlocked(unlockedShopItems)) result.push_back(optional);
    }
    return result;
}

float DrinkRecipeScriptableObject::GetWeightForLocation(Location location) const {
    for (const CityDrinkWeight& entry : cityWeights) {
        if (entry.location == location) return entry.weight;
    }
    return 0.0f;
}

namespace {

constexpr size_t MaxPrimaryIngredients = 5;  // an order card has five places

}  // namespace

void CityDrinkWeight::Read(CatalogueReader& reader, const CatalogueJson& object) {
    reader.Read(object, "location", location);
    reader.Read(object, "weight", weight);
    // Zero is accepted. An entry that omits `weight` keeps the default 1, whereas a city without
    // an entry gets 0 from GetWeightForLocation.
    if (weight < 0.0f) reader.Fail("a city weight is below 0");
}

void DrinkRecipeScriptableObject::Read(CatalogueReader& reader, const CatalogueJson& object) {
    const CatalogueKeyIndex<IngredientScriptableObject>& ingredients = reader.index().ingredients;
    key = reader.Key(object);
    reader.Read(object, "recipeName", recipeName);
    reader.ReadRequired(object, "drink", drink);
    reader.Read(object, "defaultDrinkContainer", defaultDrinkContainer);
    for (const IngredientScriptableObject* ingredient :
         ingredients.ResolveAll(reader, object, "primaryIngredients", "an ingredient")) {
        primaryIngredients.push_back({ingredient});
    }
    // Counted after resolving, so an unknown ingredient is reported ahead of an excess: five
    // primaries pass, six fail. Optional ingredients have no such limit here.
    if (primaryIngredients.size() > MaxPrimaryIngredients) {
        reader.Fail("has " + std::to_string(primaryIngredients.size()) +
                    " primary ingredients; an order holds at most " + std::to_string(MaxPrimaryIngredients));
    }
    for (const IngredientScriptableObject* ingredient :
         ingredients.ResolveAll(reader, object, "optionalIngredients", "an ingredient")) {
        optionalIngredients.push_back({ingredient});
    }
    reader.Read(object, "isOrderable", isOrderable);
    // Entries are kept in file order, which matters when a city is listed twice:
    // GetWeightForLocation returns the first.
    reader.ForEachObject(object, "cityWeights", [&](const CatalogueJson& element) {
        cityWeights.emplace_back().Read(reader, element);
    });
    reader.ReadSprite(object, "orderTypeUISprite", orderTypeUISprite);
    reader.ReadSprite(object, "orderLiquidSpriteZimbrel", orderLiquidSpriteZimbrel);
    reader.ReadSprite(object, "orderLiquidSpriteZimbrelWithHandle", orderLiquidSpriteZimbrelWithHandle);
    reader.Read(object, "liquidColor", liquidColor);
    reader.Read(object, "liquidColorCup", liquidColorCup);
    reader.ReadSprite(object, "recipeBookSprite", recipeBookSprite);
    reader.Read(object, "recipeBookDescription", recipeBookDescription);
    reader.ReadSprites(object, "overpouringSprites", overpouringSprites);
}

}  // namespace game
