/*
 * Finds a city's record by walking the story-ordered list, whose pointers must not be null; the
 * first match wins.
 */
#include "game/foundation/catalogue/LocationDatabaseScriptableObject.h"

#include "game/foundation/catalogue/LocationScriptableObject.h"

namespace game {

const LocationScriptableObject* LocationDatabaseScriptableObject::GetByLocation(Location location) const {
    for (const LocationScriptableObject* record : locations) {
        if (record->location == location) return record;
    }
    return nullptr;
}

}  // namespace game
