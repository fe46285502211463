#pragma once
// Builds the preparation screen: the tiled wall with its shelves and the long preparation table. The
// table's objects (kettle, glasses, jars and their labels) join it with the preparation subsystem.
#include <functional>

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace game {

class AnimatedPanel;
class SceneBuilder;

class PreparationScreenBuilder {
public:
    struct Objects {
        AnimatedPanel* panel = nullptr;
        engine::Button* closeButton = nullptr;        // back to the counter
        engine::Text* containerLabelsText = nullptr;  // shown only while the container labels are
        engine::Object* shelf = nullptr;
    };

    // close: the screen's close button (back to the customer screen).
    static Objects Build(SceneBuilder& builder, engine::Object& parent, std::function<void()> close);
};

}  // namespace game
