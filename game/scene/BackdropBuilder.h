#pragma once
// Builds the cities' backdrops behind every panel: per city a group holding its morning, dusk and night
// skylines stacked, each in its own canvas group (morning shown, dusk and night transparent until the
// clock fades them in). The pictures keep their 16:9 shape and cover the canvas from 4:3 to 21:9 and in a
// square window. The bindings go to the city manager.
#include <string>
#include <vector>

#include "game/day/LocationSceneBinding.h"

namespace engine {
class Object;
}

namespace game {

class LocationManager;
class SceneBuilder;

class BackdropBuilder {
public:
    // Size that covers the scaled canvas at every aspect from 4:3 to 21:9 and in a square window
    // (reference 1920 x 1080, match 0.5: a square canvas is 1440 high, a 21:9 one about 2230 wide).
    static constexpr float kCoverWidth = 2560;
    static constexpr float kCoverHeight = 1440;

    // The sprite of a city's skyline at a time of day ("morning", "dusk", "night").
    static std::string PictureOf(Location city, const char* time);

    // The five cities' bindings, in the order of the Location values; only Erbil's group starts active.
    static std::vector<LocationSceneBinding> Build(SceneBuilder& builder, engine::Object& parent,
                                                   LocationManager& locations);
    // Hands the bindings to the city manager.
    static void Wire(std::vector<LocationSceneBinding> bindings, LocationManager& locations);
};

}  // namespace game
