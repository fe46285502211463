#include "game/foundation/catalogue/ShopBundleScriptableObject.h"

namespace game {

void ShopBundleScriptableObject::Unlock(ShopUnlockContext& context) const {
    RecordUnlocked(context.unlockedShopItems);
    for (const BundleItem& item : includedItems) item.includedItem->Unlock(context);
}

}  // namespace game
