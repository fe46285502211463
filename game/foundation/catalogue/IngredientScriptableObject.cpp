#include "game/foundation/catalogue/IngredientScriptableObject.h"

#include <algorithm>

#include "game/foundation/catalogue/ShopItemScriptableObject.h"

namespace game {

bool IngredientScriptableObject::IsUnlocked(const std::vector<ShopItemID>& unlockedShopItems) const {
    return shopItem != nullptr && shopItem->IsUnlocked(unlockedShopItems);
}

bool IngredientScriptableObject::IsAllowedIn(Container container) const {
    return std::find(allowedIn.begin(), allowedIn.end(), container) != allowedIn.end();
}

}  // namespace game
