/*
 * Loads a decor skin and decides which objects it fits by searching its list of item types, so a
 * skin with an empty list applies to nothing.
 */
#include "game/foundation/catalogue/SkinScriptableObject.h"

#include <algorithm>

#include "game/foundation/catalogue/CatalogueReader.h"

namespace game {

bool SkinScriptableObject::AppliesTo(ItemType type) const {
    return std::find(appliesToItemType.begin(), appliesToItemType.end(), type) != appliesToItemType.end();
}

void SkinScriptableObject::Read(CatalogueReader& reader, const CatalogueJson& object) {
    key = reader.Key(object);
    reader.ReadRequired(object, "id", id);
    reader.Read(object, "appliesToItemType", appliesToItemType);
    reader.ReadSprites(object, "sprites", sprites);
}

}  // namespace game
