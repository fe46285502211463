/*
 * Builds the context in which a shop entry unlocks itself, from the record's owned items and the
 * game manager's scene objects, and lends it to a callback. The context is a local of Run, so a
 * callback must not keep a reference to it.
 */
#include "game/day/ShopUnlocks.h"

#include <vector>

#include "game/day/GameManager.h"
#include "game/day/ISkinTarget.h"
#include "game/day/UnlockableItem.h"
#include "game/foundation/catalogue/ShopBaseScriptableObject.h"
#include "game/foundation/save/DataManager.h"

namespace game {

void ShopUnlocks::Run(const std::function<void(ShopUnlockContext&)>& f) {
    GameManager* game = GameManager::Instance();
    GameDataVersion5* data = DataManager::GameData();
    if (game == nullptr || data == nullptr) return;
    const auto& unlockableItems = game->Settings().unlockableItems();
    std::vector<IUnlockableItem*> unlockables(unlockableItems.begin(), unlockableItems.end());
    std::vector<ISkinnableItem*> skinnables;
    for (ISkinTarget* target : game->Settings().skinnableItems()) {
        // The cast leaves out null targets and those that are not an ISkinnableItem.
        if (auto* skinnable = dynamic_cast<ISkinnableItem*>(target)) skinnables.push_back(skinnable);
    }
    ShopUnlockContext context{data->unlockedShopItems, unlockables, skinnables};
    f(context);
}

bool ShopUnlocks::Unlock(const ShopBaseScriptableObject& entry) {
    // Run returns nothing, so the callback reports that it was reached.
    bool ran = false;
    Run([&](ShopUnlockContext& context) {
        entry.Unlock(context);
        ran = true;
    });
    return ran;
}

}  // namespace game
