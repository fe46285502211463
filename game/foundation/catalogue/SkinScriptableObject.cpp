#include "game/foundation/catalogue/SkinScriptableObject.h"

#include <algorithm>

namespace game {

bool SkinScriptableObject::AppliesTo(ItemType type) const {
    return std::find(appliesToItemType.begin(), appliesToItemType.end(), type) != appliesToItemType.end();
}

}  // namespace game
