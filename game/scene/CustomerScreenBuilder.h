#pragma once
// Builds the customer screen: the street and the tea-house counter in front of the city's backdrop. The
// customers, their slots and the crowd join it with the customer subsystem.
#include <vector>

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace game {

class AnimatedPanel;
class SceneBuilder;

class CustomerScreenBuilder {
public:
    struct Objects {
        AnimatedPanel* panel = nullptr;
        engine::Image* street = nullptr;
        engine::Image* counter = nullptr;
    };

    static Objects Build(SceneBuilder& builder, engine::Object& parent);
};

}  // namespace game
