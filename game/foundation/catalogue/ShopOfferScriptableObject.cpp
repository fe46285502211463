#include "game/foundation/catalogue/ShopOfferScriptableObject.h"

namespace game {

void ShopOfferScriptableObject::Unlock(ShopUnlockContext&) const {}

}  // namespace game
