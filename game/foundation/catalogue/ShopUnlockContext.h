#pragma once

#include <span>
#include <vector>

#include "game/foundation/types/ItemType.h"
#include "game/foundation/types/ShopItemID.h"

namespace game {

class SkinScriptableObject;

// A table object that a shop item brings in. The scene's unlockable objects implement it, so that the
// catalogue's unlock operations reach them without depending on the table code.
class IUnlockableItem {
public:
    virtual ~IUnlockableItem() = default;
    // The item type the object stands for.
    virtual ItemType GetUnlockableItemType() const = 0;
    // Shows the object and records it as owned.
    virtual void UnlockItem() = 0;
    // Unlocks the object's default skin and applies it.
    virtual void UnlockDefaultSkinAndApplySkin() = 0;
};

// A table object that wears decor skins.
class ISkinnableItem {
public:
    virtual ~ISkinnableItem() = default;
    // The item type whose skin the object wears.
    virtual ItemType GetSkinnableItemType() const = 0;
    // Repaints the object with the skin and remembers it as the current one.
    virtual void ApplySkin(const SkinScriptableObject& skin) = 0;
    // Records the current skin as equipped for the object's item type in the save record.
    virtual void SetEquippedSkin() = 0;
    // Unlocks the shop entry of the object's default skin (an unlocked table object gets its own look);
    // with apply, the entry's unlock also puts the skin on. Objects without a default skin do nothing.
    virtual void UnlockDefaultSkin(bool apply) { (void)apply; }
};

// What the shop entries' unlock operations change: the save record's list of unlocked entries (in memory;
// the caller writes the file at its own checkpoint) and the scene's unlockable and skinnable objects, in
// the game manager's order.
struct ShopUnlockContext {
    std::vector<ShopItemID>& unlockedShopItems;
    std::span<IUnlockableItem* const> unlockableItems;
    std::span<ISkinnableItem* const> skinnableItems;
};

}  // namespace game
