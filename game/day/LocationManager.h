#pragma once

#include <vector>

#include "game/day/LocationSceneBinding.h"
#include "game/foundation/runtime/Singleton.h"

namespace game {

// Knows which backdrop group belongs to which city and shows the current one.
// Still missing: the city queries (next city, unlocks, city change); this stand-in holds the bindings,
// finds them and shows the current city's group.
class LocationManager : public Singleton<LocationManager> {
public:
    // The binding of the city, or nullptr when the scene gives it none.
    const LocationSceneBinding* GetSceneBinding(Location location) const;
    // Shows the current city's scene group and hides the others'; a city with no binding (a save from a
    // newer catalogue) changes nothing and logs a warning.
    void RefreshLocationBackground();

    std::vector<LocationSceneBinding> _sceneBindings;
};

}  // namespace game
