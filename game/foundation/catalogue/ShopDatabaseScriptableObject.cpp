/*
 * Picks out the owned table items by asking each entry for its id in the unlocked list, so the
 * result follows authored order, not unlock order.
 */
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"

#include "game/foundation/catalogue/ShopItemScriptableObject.h"

namespace game {

std::vector<const ShopItemScriptableObject*> ShopDatabaseScriptableObject::GetUnlockedItems(
    const std::vector<ShopItemID>& unlockedShopItems) const {
    std::vector<const ShopItemScriptableObject*> result;
    for (const ShopItemScriptableObject* item : itemsData) {
        if (item->IsUnlocked(unlockedShopItems)) result.push_back(item);
    }
    return result;
}

}  // namespace game
