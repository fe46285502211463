#pragma once

#include "game/foundation/types/Location.h"

namespace engine {
class CanvasGroup;
class Object;
}  // namespace engine

namespace game {

// Which scene objects belong to one city: its scene group and its three time-of-day backdrops.
struct LocationSceneBinding {
    Location location = Location::Erbil;
    engine::Object* locationGroupGameObject = nullptr;
    engine::CanvasGroup* morningBackgroundCanvasGroup = nullptr;
    engine::CanvasGroup* duskBackgroundCanvasGroup = nullptr;
    engine::CanvasGroup* nightBackgroundCanvasGroup = nullptr;
};

}  // namespace game
