#pragma once
// A table object that wears the decor skin equipped for its item type: it repaints its image slots with a
// skin's sprites, records the equipped skin in the save record, and lets an unlocked table object unlock
// its default skin. A skin with fewer sprites than slots leaves the extra slots in their authored look.
#include <vector>

#include "engine/core/Component.h"
#include "game/day/ISkinTarget.h"
#include "game/foundation/catalogue/ShopUnlockContext.h"
#include "game/foundation/types/ItemType.h"

namespace engine {
class Image;
}

namespace game {

class ShopSkinScriptableObject;
class SkinScriptableObject;

class SkinnableItem : public engine::Component, public ISkinnableItem, public ISkinTarget {
public:
    ItemType itemType = ItemType::Kettle;
    std::vector<engine::Image*> imagesToApplySkin;
    const SkinScriptableObject* currentSkinScriptableObject = nullptr;  // authored: the default skin

    // Shows the saved equipped skin of the item type, if any.
    void Initialize() override;
    void ApplySkin(const SkinScriptableObject& skin) override;
    void SetEquippedSkin() override;
    void EquipAndApplySkin(const SkinScriptableObject& skin);
    void UnlockAndApplySkin();
    void UnlockSkin();
    void UnlockDefaultSkin(bool apply) override;
    ItemType GetSkinnableItemType() const override { return itemType; }
    // The saved equipped skin of the item type, or null.
    const SkinScriptableObject* GetPreviouslyEquippedSkin() const;

private:
    const ShopSkinScriptableObject* DefaultSkinEntry() const;
};

}  // namespace game
