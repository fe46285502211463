#pragma once
// Builds the main menu: the city's morning shows through a warm veil, with the logo, the game's name, a
// softly pulsing "tap to start" and a settings button. The whole panel is the tap area.
#include <functional>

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
    struct Actions {
        std::function<void()> tapToStart;    // the main-menu tap
        std::function<void()> openSettings;  // the settings button
    };
    struct Objects {
        AnimatedPanel* panel = nullptr;
        engine::Button* tapArea = nullptr;
        engine::Button* settingsButton = nullptr;
        engine::Text* tapText = nullptr;
    };

    static Objects Build(SceneBuilder& builder, engine::Object& parent, Actions actions);
};

}  // namespace game
