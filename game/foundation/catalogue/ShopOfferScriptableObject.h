#pragma once

#include "game/foundation/catalogue/CatalogueJson.h"
#include "game/foundation/catalogue/RewardType.h"
#include "game/foundation/catalogue/ShopBaseScriptableObject.h"

namespace game {

// A consumable store offer. Its reward is granted by the purchase itself, so unlocking it records nothing.
class ShopOfferScriptableObject : public ShopBaseScriptableObject {
public:
    RewardType rewardType = RewardType::Cash;
    float rewardAmount = 0.0f;

    void Read(CatalogueReader& reader, const CatalogueJson& object) override;
    // Does nothing: an offer can be bought again and again.
    void Unlock(ShopUnlockContext& context) const override;
};

}  // namespace game
