#pragma once

#include <vector>

#include "game/foundation/catalogue/CatalogueJson.h"
#include "game/foundation/catalogue/ShopBaseScriptableObject.h"

namespace game {

// One entry sold inside a bundle; `isVisible` says whether the reward overlay lists it.
struct BundleItem {
    bool isVisible = true;
    const ShopBaseScriptableObject* includedItem = nullptr;
};

// Several shop entries sold together. The loader refuses a bundle that includes itself, directly or
// through another bundle, so unlocking always ends.
class ShopBundleScriptableObject : public ShopBaseScriptableObject {
public:
    std::vector<BundleItem> includedItems;

    // Resolves the included entries; called once every entry of the shop file is known.
    void ReadIncludedItems(CatalogueReader& reader, const CatalogueJson& object);

    // Records the bundle's id, then unlocks every included entry in order, each by its own kind's rule.
    void Unlock(ShopUnlockContext& context) const override;
};

}  // namespace game
