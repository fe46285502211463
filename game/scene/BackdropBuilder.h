#pragma once
// Builds the cities' backdrops behind every panel: per city a group holding its morning, dusk and night
// skylines stacked, each in its own canvas group (morning shown, dusk and night transparent until the
// clock fades them in). The pictures keep their 16:9 shape and cover the canvas from 4:3 to 21:9.
#include <vector>

#include "game/day/LocationSceneBinding.h"

namespace engine {
class Object;
}

namespace game {

class SceneBuilder;

class BackdropBuilder {
public:
    // Size that covers the scaled canvas at every aspect from 4:3 to 21:9 (reference 1920 x 1080, match 0.5).
    static constexpr float kCoverWidth = 2272;
    static constexpr float kCoverHeight = 1278;

    // The five cities' bindings, in the order of the Location values; only Erbil's group starts active.
    static std::vector<LocationSceneBinding> Build(SceneBuilder& builder, engine::Object& parent);
};

}  // namespace game
