/*
 * Collects the game's unlockable and skinnable items once and passes them, with the saved unlocked
 * shop items, to every item in the shop database, which then does its own unlocking.
 */
#include "support/ShopUnlocks.h"

#include <vector>

#include "game/day/GameManager.h"
#include "game/day/UnlockableItem.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/save/DataManager.h"
#include "game/preparation/items/SkinnableItem.h"

namespace game::testing {

void UnlockEverythingTheShopSells(GameManager& game) {
    const auto& unlockableItems = game.Settings().unlockableItems();
    std::vector<IUnlockableItem*> unlockables(unlockableItems.begin(), unlockableItems.end());
    std::vector<ISkinnableItem*> skinnables;
    // The settings hold skin targets, so each is cast at run time; one that is not an
    // ISkinnableItem goes in as null.
    for (ISkinTarget* target : game.Settings().skinnableItems())
        skinnables.push_back(dynamic_cast<ISkinnableItem*>(target));
    ShopUnlockContext context{DataManager::GameData()->unlockedShopItems, unlockables, skinnables};
    for (const ShopItemScriptableObject* item : game.Settings().databases().shopDatabase->itemsData)
        item->Unlock(context);
}

}  // namespace game::testing
