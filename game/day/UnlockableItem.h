#pragma once
// A table object that a shop item brings in: hidden until an owned shop item lists its item type, then
// shown, recorded as owned through the shop item that names its type alone, and given its default skin
// by the skinnable part on the same object. Shop purchases and calendar unlocks reach it through the game
// manager's unlockableItems.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/catalogue/ShopUnlockContext.h"
#include "game/foundation/types/Achievement.h"
#include "game/foundation/types/ItemType.h"

namespace game {

class UnlockableItem : public engine::Component, public IUnlockableItem {
public:
    ItemType type{};
    // Unlocking the item also earns this achievement.
    bool doesItUnlockAchievementWhenItemUnlock = false;
    Achievement unlockAchievement = Achievement::None;
    std::vector<std::function<void()>> OnUnlock;

    // Start-up: shows the object when it is owned (and unlocks its default skin without applying it),
    // hides it otherwise.
    void Initialize();
    // Some owned shop item lists this object's type.
    bool IsUnlocked() const;
    void UnlockItem() override;
    void UnlockDefaultSkinAndApplySkin() override;
    void UnlockDefaultSkinWithoutApplying();
    void UnlockItemAndDefaultSkin();
    ItemType GetUnlockableItemType() const override { return type; }

    bool initialized = false;

private:
    ISkinnableItem* OwnSkin() const;
    void RecordSingleTypeShopItem();
};

}  // namespace game
