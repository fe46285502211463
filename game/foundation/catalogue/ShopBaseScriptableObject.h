#pragma once

#include <string>
#include <vector>

#include "game/foundation/catalogue/CatalogueJson.h"
#include "game/foundation/catalogue/CatalogueTypes.h"
#include "game/foundation/catalogue/PurchaseCurrency.h"
#include "game/foundation/catalogue/ShopUnlockContext.h"
#include "game/foundation/types/Location.h"
#include "game/foundation/types/ShopItemID.h"

namespace game {

// The common part of every shop entry (table items, the bundle, offers and decor skins): its identity in
// the save record, its card texts and pictures and its price. `Unlock` is the one operation the kinds
// override; every unlock changes the save record in memory only.
class ShopBaseScriptableObject {
public:
    virtual ~ShopBaseScriptableObject() = default;

    std::string key;  // the record's id in the catalogue files
    ShopItemID id = static_cast<ShopItemID>(0);
    LocalizationTerm name;
    std::vector<SpriteId> thumbnailSprites;
    PurchaseCurrency purchaseCurrency = PurchaseCurrency::Cash;
    float price = 0.0f;
    Location autoUnlockWhenLocationUnlocks = Location::Global;

    // Reads the entry's fields (key and id required); each kind adds its own.
    virtual void Read(CatalogueReader& reader, const CatalogueJson& object);
    // True when the unlocked entries hold this entry's id.
    bool IsUnlocked(const std::vector<ShopItemID>& unlockedShopItems) const;
    // Records the entry as unlocked (at most once) and does what its kind adds.
    virtual void Unlock(ShopUnlockContext& context) const;

protected:
    // Appends the id unless it is already there, keeping the order of first unlock.
    void RecordUnlocked(std::vector<ShopItemID>& unlockedShopItems) const;
};

}  // namespace game
