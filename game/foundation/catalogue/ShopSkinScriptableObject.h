#pragma once

#include <span>

#include "game/foundation/catalogue/CatalogueJson.h"
#include "game/foundation/catalogue/ShopBaseScriptableObject.h"
#include "game/foundation/types/DecorCategory.h"

namespace game {

class ShopItemScriptableObject;
class SkinScriptableObject;

// A decor skin sold in the shop, under one of the shop's decor tabs.
class ShopSkinScriptableObject : public ShopBaseScriptableObject {
public:
    const SkinScriptableObject* skinData = nullptr;
    bool requireUnlockableItemToApplySkin = true;
    DecorCategory category = DecorCategory::None;

    // Reads the entry and resolves its skin among the skins read before.
    void Read(CatalogueReader& reader, const CatalogueJson& object) override;
    // Records the id, then applies the skin to the table.
    void Unlock(ShopUnlockContext& context) const override;
    // Records the id only.
    void UnlockWithoutApplying(ShopUnlockContext& context) const;
    // When unlocked: every skinnable object of one of the skin's item types shows the skin and records it
    // as equipped, in list order. When locked: warns "Skin not unlocked" and changes nothing.
    void ApplySkin(ShopUnlockContext& context) const;
    // True when the skin needs no table item, or an owned shop item brings in one of its item types.
    bool IsUsableByAnyUnlockedItem(std::span<const ShopItemScriptableObject* const> unlockedItems) const;
};

}  // namespace game
