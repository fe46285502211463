#pragma once
// Builds the preparation screen: the tiled wall, the long preparation table, the jar labels and the way
// back to the counter; what stands on the table is PreparationTableBuilder's. The container labels are
// wired to the settings' switch.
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
        engine::Button* closeButton = nullptr;         // back to the counter
        engine::Text* containerLabelsText = nullptr;   // shown only while the container labels are
        engine::Object* shelf = nullptr;               // the jar shelf's edge, where the labels hang
        engine::Object* tableObjects = nullptr;        // what stands on the table goes in here
        std::vector<engine::Object*> containerLabels;  // the labels under the jars (none yet)
    };

    static Objects Build(SceneBuilder& builder, engine::Object& parent, GameManager& game);
    // Hands the container labels to the settings' switch.
    static void Wire(const Objects& preparation, GameManager& game);
};

}  // namespace game
