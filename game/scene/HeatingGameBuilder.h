#pragma once
// Builds the panels of the two heating games over the whole screen: a shade that takes every tap (the
// gas goes off and on), and a card with the pan on its stove (the liquid in the pan, its bubbles and the
// foam that spills over), the heat gauge with its band, the progress bar, the gas dial (the coffee pan's
// on-light) and the star. Both start hidden; only the milk pan's is ever opened.
#include "engine/core/Vector2.h"

namespace engine {
class Object;
}

namespace game {

class HeatingGauge;
class SceneBuilder;

class HeatingGameBuilder {
public:
    static void Build(SceneBuilder& builder, engine::Object& parent);
    // A vertical heat gauge on the object (the kettle's own, the games'): its back, the fill inset in it
    // coloured by the reading, and the band's marker.
    static HeatingGauge* HeatingGaugeParts(SceneBuilder& builder, engine::Object& gauge, float alpha,
                                           engine::Vector2 inset, float zoneWidth);
};

}  // namespace game
