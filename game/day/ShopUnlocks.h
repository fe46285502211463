#pragma once
// Runs a shop entry's unlock against the save record in memory and the scene's unlockable and skinnable
// objects, as the game manager lists them. Shared by the table's own default-skin unlocks, the shop's
// purchases, calendar events and city unlocks, so all reach the same objects in the same order. Nothing is
// saved here.
#include <functional>

#include "game/foundation/catalogue/ShopUnlockContext.h"

namespace game {

class ShopBaseScriptableObject;

class ShopUnlocks {
public:
    // Calls f with the context; does nothing without a game manager or a loaded save record.
    static void Run(const std::function<void(ShopUnlockContext&)>& f);
    // The entry's own unlock; false when there is no game manager or save record to unlock against.
    static bool Unlock(const ShopBaseScriptableObject& entry);
};

}  // namespace game
