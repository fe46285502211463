#pragma once

#include <string>
#include <vector>

#include "game/foundation/catalogue/CatalogueJson.h"
#include "game/foundation/catalogue/CatalogueTypes.h"
#include "game/foundation/types/ItemType.h"
#include "game/foundation/types/SkinID.h"

namespace game {

// One decor skin: the item types it repaints and one sprite per image slot of those objects, in slot order.
class SkinScriptableObject {
public:
    std::string key;  // the record's id in the catalogue files
    SkinID id = static_cast<SkinID>(0);
    std::vector<ItemType> appliesToItemType;
    std::vector<SpriteId> sprites;

    // Reads the record's fields (key and id required).
    void Read(CatalogueReader& reader, const CatalogueJson& object);

    // True when `appliesToItemType` lists the type.
    bool AppliesTo(ItemType type) const;
};

}  // namespace game
