/*
 * Reads the fields common to shop entries and keeps ownership as ids in the caller's unlocked
 * list, so an entry itself does not change when it is unlocked.
 */
#include "game/foundation/catalogue/ShopBaseScriptableObject.h"

#include <algorithm>

#include "game/foundation/catalogue/CatalogueReader.h"

namespace game {

bool ShopBaseScriptableObject::IsUnlocked(const std::vector<ShopItemID>& unlockedShopItems) const {
    return std::find(unlockedShopItems.begin(), unlockedShopItems.end(), id) != unlockedShopItems.end();
}

void ShopBaseScriptableObject::Unlock(ShopUnlockContext& context) const {
    RecordUnlocked(context.unlockedShopItems);
}

void ShopBaseScriptableObject::RecordUnlocked(std::vector<ShopItemID>& unlockedShopItems) const {
    // The search before the append makes a repeat unlock change nothing: with 3 and 5 in the list,
    // unlocking 3 leaves it as it is, and unlocking 4 gives 3, 5, 4.
    if (!IsUnlocked(unlockedShopItems)) unlockedShopItems.push_back(id);
}

void ShopBaseScriptableObject::Read(CatalogueReader& reader, const CatalogueJson& object) {
    key = reader.Key(object);
    reader.ReadRequired(object, "id", id);
    reader.Read(object, "name", name);
    reader.ReadSprites(object, "thumbnailSprites", thumbnailSprites);
    reader.Read(object, "purchaseCurrency", purchaseCurrency);
    reader.Read(object, "price", price);
    reader.Read(object, "autoUnlockWhenLocationUnlocks", autoUnlockWhenLocationUnlocks);
}

}  // namespace game
