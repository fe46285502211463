#pragma once
// Builds the main menu: the city's morning shows through a warm veil, with the logo, the game's name, a
// softly pulsing "tap to start" and a settings button. The whole panel is the tap area.
#include "engine/core/Vector2.h"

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

    // The logo: its offset from the middle of the screen and its size, in canvas units.
    static constexpr engine::Vector2 kLogoPosition{0, 318};
    static constexpr engine::Vector2 kLogoSize{480, 240};
    static constexpr const char* kLogoSprite = "ui/logo";

    // The tap area is the main-menu tap; the settings button opens the pause menu.
    static Objects Build(SceneBuilder& builder, engine::Object& parent);
};

}  // namespace game
