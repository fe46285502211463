#pragma once

#include <vector>

#include "game/foundation/types/ShopItemID.h"

namespace game {

class ShopBaseScriptableObject;
class ShopItemScriptableObject;
class ShopOfferScriptableObject;
class ShopSkinScriptableObject;

// The shop side of the catalogue: the entries a new game owns, the store offers, the table items and the
// decor skins, each list in authored order. The entries themselves belong to the Catalogue.
class ShopDatabaseScriptableObject {
public:
    std::vector<const ShopBaseScriptableObject*> initialUnlockedShopItems;
    std::vector<const ShopOfferScriptableObject*> offersData;
    std::vector<const ShopItemScriptableObject*> itemsData;
    std::vector<const ShopSkinScriptableObject*> decorData;

    // The owned table items: the entries of `itemsData`, in order, whose id is unlocked.
    std::vector<const ShopItemScriptableObject*> GetUnlockedItems(
        const std::vector<ShopItemID>& unlockedShopItems) const;
};

}  // namespace game
