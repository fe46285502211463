#pragma once

#include <vector>

#include "game/foundation/types/Location.h"

namespace game {

struct LocationScriptableObject;

// The cities in the order of the story: the next city is the next element.
class LocationDatabaseScriptableObject {
public:
    std::vector<const LocationScriptableObject*> locations;

    // The first city record of that city, or nullptr.
    const LocationScriptableObject* GetByLocation(Location location) const;
};

}  // namespace game
