/*
 * Ties a shop entry to the skin it sells and puts that skin on the matching table objects.
 * Ownership is the entry's id in the unlocked list, which gates applying the skin. `Read` has to
 * set `skinData` first, as applying and the usability check both go through it.
 */
#include "game/foundation/catalogue/ShopSkinScriptableObject.h"

#include "engine/core/Log.h"
#include "game/foundation/catalogue/CatalogueIndex.h"
#include "game/foundation/catalogue/CatalogueReader.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/catalogue/SkinScriptableObject.h"

namespace game {

void ShopSkinScriptableObject::Unlock(ShopUnlockContext& context) const {
    RecordUnlocked(context.unlockedShopItems);
    // Has to follow the recording, because `ApplySkin` turns away an entry whose id is not in the
    // list yet.
    ApplySkin(context);
}

void ShopSkinScriptableObject::UnlockWithoutApplying(ShopUnlockContext& context) const {
    RecordUnlocked(context.unlockedShopItems);
}

void ShopSkinScriptableObject::ApplySkin(ShopUnlockContext& context) const {
    if (!IsUnlocked(context.unlockedShopItems)) {
        engine::Log::Warning("Skin not unlocked");
        return;
    }
    for (ISkinnableItem* item : context.skinnableItems) {
        if (item == nullptr || !skinData->AppliesTo(item->GetSkinnableItemType())) continue;
        item->ApplySkin(*skinData);
        // Takes no skin but records the object's current one, so it must come after `ApplySkin`;
        // in the other order the previous skin would be recorded.
        item->SetEquippedSkin();
    }
}

bool ShopSkinScriptableObject::IsUsableByAnyUnlockedItem(
    std::span<const ShopItemScriptableObject* const> unlockedItems) const {
    // Without the requirement the answer is true even when no item is owned.
    if (!requireUnlockableItemToApplySkin) return true;
    for (const ShopItemScriptableObject* item : unlockedItems) {
        for (ItemType type : item->unlockedItemTypes) {
            if (skinData->AppliesTo(type)) return true;
        }
    }
    return false;
}

void ShopSkinScriptableObject::Read(CatalogueReader& reader, const CatalogueJson& object) {
    ShopBaseScriptableObject::Read(reader, object);
    skinData =
        reader.index().skins.Resolve(reader, "skinData", reader.Reference(object, "skinData"), "a skin");
    reader.Read(object, "requireUnlockableItemToApplySkin", requireUnlockableItemToApplySkin);
    reader.Read(object, "category", category);
}

}  // namespace game
