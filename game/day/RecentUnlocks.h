#pragma once

#include <vector>

namespace game {

class DrinkRecipeScriptableObject;
class IngredientScriptableObject;
class ShopItemScriptableObject;

// What the day's calendar event has just unlocked, shown highlighted until the table closes.
struct RecentUnlocks {
    std::vector<const ShopItemScriptableObject*> recentlyUnlockedShopItemScriptableObjects;
    std::vector<const DrinkRecipeScriptableObject*> recentlyUnlockedDrink;
    std::vector<const IngredientScriptableObject*> recentlyUnlockedIngredient;

    void Clear() {
        recentlyUnlockedShopItemScriptableObjects.clear();
        recentlyUnlockedDrink.clear();
        recentlyUnlockedIngredient.clear();
    }
};

}  // namespace game
