#pragma once

#include "game/foundation/types/ItemType.h"
#include "game/foundation/types/SkinID.h"

namespace game {

// The skin one item type wears, as the save keeps it (one entry per item type).
struct EquippedSkin {
    ItemType itemType = ItemType::Kettle;
    SkinID skinScriptableObjectId = SkinID::CustomerTableBlueColor;

    bool operator==(const EquippedSkin&) const = default;

    template <class V>
    void Fields(V& v) {
        v("itemType", itemType);
        v("skinScriptableObjectId", skinScriptableObjectId);
    }
};

}  // namespace game
