#include "game/day/LocationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Text.h"
#include "game/foundation/save/DataManager.h"

namespace game {

const LocationSceneBinding* LocationManager::GetSceneBinding(Location location) const {
    for (const LocationSceneBinding& binding : _sceneBindings) {
        if (binding.location == location) return &binding;
    }
    return nullptr;
}

void LocationManager::RefreshLocationBackground() {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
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

}  // namespace game
