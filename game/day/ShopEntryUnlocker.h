#pragma once
// Runs a shop entry's unlock against the save record (in memory) and the scene's unlockable and skinnable
// objects in the game manager's order, so that calendar events and city unlocks bring their table objects
// in the same way a purchase does. Nothing is written to disk here.
namespace game {

class ShopBaseScriptableObject;

class ShopEntryUnlocker {
public:
    // False when there is no save record or game manager to unlock against.
    static bool Unlock(const ShopBaseScriptableObject& entry);
};

}  // namespace game
