/*
 * Matches the city in the save record against the scene's bindings, to switch the backdrop groups
 * and to tell which city is shown, unlocked and on which day. The lookups are linear scans in
 * which the first match wins. The record is fetched anew on each call, so an answer follows a
 * change of city or save at once, and queries that need it return a fixed value while none is
 * loaded.
 */
#include "game/day/LocationManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Text.h"
#include "game/foundation/save/DataManager.h"

namespace game {

// The pointer leads into _sceneBindings, so it holds only until that vector changes.
const LocationSceneBinding* LocationManager::GetSceneBinding(Location location) const {
    for (const LocationSceneBinding& binding : _sceneBindings) {
        if (binding.location == location) return &binding;
    }
    return nullptr;
}

void LocationManager::RefreshLocationBackground() {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    // Tested before the loop because, with no match, the loop would switch off every group and
    // leave no backdrop.
    if (GetSceneBinding(data->location) == nullptr) {
        engine::Log::Warning("No scene binding for the city " + engine::Fmt::Enum(data->location) +
                             "; the backdrop stays as it is");
        return;
    }
    for (const LocationSceneBinding& binding : _sceneBindings) {
        if (binding.locationGroupGameObject != nullptr) {
            binding.locationGroupGameObject->SetActive(binding.location == data->location);
        }
    }
}

Location LocationManager::ShownLocation() const {
    const GameDataVersion5* data = DataManager::GameData();
    const Location current = data != nullptr ? data->location : Location::Erbil;
    // An empty list has no front() to fall back on, so the saved city is returned even without a
    // binding.
    if (_sceneBindings.empty() || GetSceneBinding(current) != nullptr) return current;
    if (!warnedShownLocation_) {
        warnedShownLocation_ = true;
        engine::Log::Warning("No scene binding for the city " + engine::Fmt::Enum(current) + "; showing " +
                             engine::Fmt::Enum(_sceneBindings.front().location) + " instead");
    }
    return _sceneBindings.front().location;
}

bool LocationManager::IsLocationUnlocked(Location location) const {
    const GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return false;
    const auto& unlocked = data->unlockedLocations;
    return std::find(unlocked.begin(), unlocked.end(), location) != unlocked.end();
}

int LocationManager::GetLocationDayCount(Location location) const {
    const GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return 0;
    for (const LocationDayGameTime& entry : data->locationDayTimes) {
        if (entry.location == location) return static_cast<int>(entry.dayGameTime.day);
    }
    return 0;
}

}  // namespace game
