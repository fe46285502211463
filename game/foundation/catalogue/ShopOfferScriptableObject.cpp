/*
 * Adds the reward fields to the common shop fields and replaces the base unlock with an empty one,
 * so an offer's id is not recorded as owned.
 */
#include "game/foundation/catalogue/ShopOfferScriptableObject.h"

#include "game/foundation/catalogue/CatalogueReader.h"

namespace game {

void ShopOfferScriptableObject::Unlock(ShopUnlockContext&) const {}

void ShopOfferScriptableObject::Read(CatalogueReader& reader, const CatalogueJson& object) {
    ShopBaseScriptableObject::Read(reader, object);
    reader.Read(object, "rewardType", rewardType);
    reader.Read(object, "rewardAmount", rewardAmount);
}

}  // namespace game
