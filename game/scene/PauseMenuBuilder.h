#pragma once
// Builds the pause menu with its settings, drawn above everything else: a dimmed screen, a cream panel
// with the title ribbon, resume, the container-label switch, the master-volume slider, the privacy page,
// reset progress (behind a confirmation), quit, and the version line. The menu starts hidden.
#include <functional>

namespace engine {
class Button;
class Object;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class SceneBuilder;

class PauseMenuBuilder {
public:
    struct Actions {
        std::function<void()> resume;
        std::function<void()> privacyPolicy;
        std::function<void()> resetProgress;  // after the player confirmed
        std::function<void()> quit;
        std::function<void()> buttonSound;  // every tap on a menu button
    };
    struct Objects {
        engine::Object* menu = nullptr;  // inactive until opened
        engine::Button* closeButton = nullptr;
        engine::Toggle* containerLabelsToggle = nullptr;
        engine::Slider* masterVolumeSlider = nullptr;
        engine::Text* versionText = nullptr;
        engine::Object* resetConfirm = nullptr;  // the "are you sure?" box, inactive
    };

    static Objects Build(SceneBuilder& builder, engine::Object& parent, Actions actions);
};

}  // namespace game
