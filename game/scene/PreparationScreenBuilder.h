#pragma once
// Builds the preparation screen: the tiled wall with its shelves and the long preparation table. The
// table's objects (kettle, glasses, jars and their labels) join it with the preparation subsystem. The
// container labels are wired to the settings' switch; the close button leads back to the counter.
#include <vector>

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace game {

class AnimatedPanel;
class GameManager;
class SceneBuilder;

class PreparationScreenBuilder {
public:
    struct Objects {
        AnimatedPanel* panel = nullptr;
        engine::Button* closeButton = nullptr;        // back to the counter
        engine::Text* containerLabelsText = nullptr;  // shown only while the container labels are
        engine::Object* shelf = nullptr;
        std::vector<engine::Object*> containerLabels;  // the labels under the jars (none yet)
    };

    static Objects Build(SceneBuilder& builder, engine::Object& parent, GameManager& game);
    // Hands the container labels to the settings' switch.
    static void Wire(const Objects& preparation, GameManager& game);
};

}  // namespace game
