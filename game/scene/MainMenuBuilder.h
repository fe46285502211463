#pragma once
// Builds the main menu: the city's morning shows through a warm veil, with the logo, the game's name, a
// softly pulsing "tap to start" and a settings button. The whole panel is the tap area.
namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace game {

class AnimatedPanel;
class SceneBuilder;

class MainMenuBuilder {
public:
    struct Objects {
        AnimatedPanel* panel = nullptr;
        engine::Button* tapArea = nullptr;
        engine::Button* settingsButton = nullptr;
        engine::Text* tapText = nullptr;
    };

    // The tap area is the main-menu tap; the settings button opens the pause menu.
    static Objects Build(SceneBuilder& builder, engine::Object& parent);
};

}  // namespace game
