/*
 * Unlocks a bundle by passing one shared context on to its included entries, whose links are
 * filled in by a separate read step.
 */
#include "game/foundation/catalogue/ShopBundleScriptableObject.h"

#include "game/foundation/catalogue/CatalogueIndex.h"
#include "game/foundation/catalogue/CatalogueReader.h"

namespace game {

void ShopBundleScriptableObject::Unlock(ShopUnlockContext& context) const {
    RecordUnlocked(context.unlockedShopItems);
    // The virtual call lets an included item, skin or nested bundle act by its own rule.
    // `isVisible` is not consulted, so a hidden entry is unlocked too.
    for (const BundleItem& item : includedItems) item.includedItem->Unlock(context);
}

void ShopBundleScriptableObject::ReadIncludedItems(CatalogueReader& reader, const CatalogueJson& object) {
    reader.ForEachObject(object, "includedItems", [&](const CatalogueJson& element) {
        BundleItem& item = includedItems.emplace_back();
        reader.Read(element, "isVisible", item.isVisible);
        item.includedItem = reader.index().shopEntries.Resolve(
            reader, "includedItem", reader.Reference(element, "includedItem"), "a shop entry");
    });
}

}  // namespace game
