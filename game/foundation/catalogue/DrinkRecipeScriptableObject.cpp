#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"

#include "game/foundation/catalogue/IngredientScriptableObject.h"

namespace game {

bool DrinkRecipeScriptableObject::IsUnlocked(const std::vector<ShopItemID>& unlockedShopItems) const {
    for (const PrimaryIngredient& primary : primaryIngredients) {
        if (!primary.ingredientScriptableObject->IsUnlocked(unlockedShopItems)) return false;
    }
    return true;
}

std::vector<OptionalIngredient> DrinkRecipeScriptableObject::GetOrderableOptionalIngredients(
    const std::vector<ShopItemID>& unlockedShopItems) const {
    std::vector<OptionalIngredient> result;
    for (const OptionalIngredient& optional : optionalIngredients) {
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

}  // namespace game
