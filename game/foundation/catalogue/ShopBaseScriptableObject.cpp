#include "game/foundation/catalogue/ShopBaseScriptableObject.h"

#include <algorithm>

namespace game {

bool ShopBaseScriptableObject::IsUnlocked(const std::vector<ShopItemID>& unlockedShopItems) const {
    return std::find(unlockedShopItems.begin(), unlockedShopItems.end(), id) != unlockedShopItems.end();
}

void ShopBaseScriptableObject::Unlock(ShopUnlockContext& context) const {
    RecordUnlocked(context.unlockedShopItems);
}

void ShopBaseScriptableObject::RecordUnlocked(std::vector<ShopItemID>& unlockedShopItems) const {
    if (!IsUnlocked(unlockedShopItems)) unlockedShopItems.push_back(id);
}

}  // namespace game
