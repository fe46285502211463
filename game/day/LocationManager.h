#pragma once

#include <vector>

#include "game/day/LocationSceneBinding.h"
#include "game/foundation/runtime/Singleton.h"

namespace game {

// Knows which backdrop group belongs to which city, shows the current one, and answers the city queries
// of the save record (unlocked, saved day).
class LocationManager : public Singleton<LocationManager> {
public:
    // The binding of the city, or nullptr when the scene gives it none.
    const LocationSceneBinding* GetSceneBinding(Location location) const;
    // Shows the current city's scene group and hides the others'; a city with no binding (a save from a
    // newer catalogue) changes nothing and logs a warning.
    void RefreshLocationBackground();
    // The city the calendar and the city selection show: the current one, or, for a saved city without a
    // binding, the first bound city (warned about once).
    Location ShownLocation() const;
    // The save record lists the city as unlocked.
    bool IsLocationUnlocked(Location location) const;
    // The saved day of the city, 0 when it has no entry (none is added).
    int GetLocationDayCount(Location location) const;

    std::vector<LocationSceneBinding> _sceneBindings;

private:
    mutable bool warnedShownLocation_ = false;
};

}  // namespace game
