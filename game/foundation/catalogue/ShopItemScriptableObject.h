#pragma once

#include <vector>

#include "game/foundation/catalogue/CatalogueJson.h"
#include "game/foundation/catalogue/ShopBaseScriptableObject.h"
#include "game/foundation/types/ItemType.h"

namespace game {

// A shop entry that puts objects on the table: unlocking it shows the scene objects of its item types and
// gives each its default skin.
class ShopItemScriptableObject : public ShopBaseScriptableObject {
public:
    std::vector<ItemType> unlockedItemTypes;

    void Read(CatalogueReader& reader, const CatalogueJson& object) override;
    // Records the id, then unlocks the first unlockable object of each item type in order; a type with no
    // such object logs a warning and the loop goes on.
    void Unlock(ShopUnlockContext& context) const override;
    // True when `unlockedItemTypes` lists the type.
    bool UnlocksItemType(ItemType type) const;
};

}  // namespace game
