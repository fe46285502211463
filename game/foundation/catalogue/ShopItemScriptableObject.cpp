/*
 * Carries the unlock of a table item from the save record to the scene by matching each listed
 * item type to an object there.
 */
#include "game/foundation/catalogue/ShopItemScriptableObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Text.h"
#include "game/foundation/catalogue/CatalogueReader.h"

namespace game {

void ShopItemScriptableObject::Unlock(ShopUnlockContext& context) const {
    RecordUnlocked(context.unlockedShopItems);
    for (ItemType type : unlockedItemTypes) {
        // The search stops at the first match, so a second object of the same type is left
        // untouched; null slots are passed over.
        auto found = std::find_if(context.unlockableItems.begin(), context.unlockableItems.end(),
                                  [type](const IUnlockableItem* item) {
                                      return item != nullptr && item->GetUnlockableItemType() == type;
                                  });
        if (found == context.unlockableItems.end()) {
            // The id was recorded before the loop, so the entry stays owned even when no object of
            // this type is in the scene.
            engine::Log::Warning(engine::Format("UnlockableItem of type not found: {0}", type));
            continue;
        }
        (*found)->UnlockItem();
        (*found)->UnlockDefaultSkinAndApplySkin();
    }
}

bool ShopItemScriptableObject::UnlocksItemType(ItemType type) const {
    return std::find(unlockedItemTypes.begin(), unlockedItemTypes.end(), type) != unlockedItemTypes.end();
}

void ShopItemScriptableObject::Read(CatalogueReader& reader, const CatalogueJson& object) {
    ShopBaseScriptableObject::Read(reader, object);
    reader.Read(object, "unlockedItemTypes", unlockedItemTypes);
}

}  // namespace game
