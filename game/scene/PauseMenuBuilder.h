#pragma once
// Builds the pause menu with its settings, drawn above everything else: a dimmed screen, a cream panel
// with the title ribbon, resume, the container-label switch, the master-volume slider, the privacy page,
// reset progress (behind a confirmation), quit, and the version line. The menu starts hidden. Its
// buttons call the game manager; the menu and its settings widgets are wired into it, with the
// privacy address of the build.

namespace engine {
class Button;
class Object;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class GameManager;
class SceneBuilder;

class PauseMenuBuilder {
public:
    // The address the privacy button opens: the build setting ZV_PRIVACY_POLICY_URL (empty: the button
    // does nothing).
    static constexpr const char* kPrivacyPolicyURL = ZV_PRIVACY_POLICY_URL;

    struct Objects {
        engine::Object* menu = nullptr;  // inactive until opened
        engine::Object* panel = nullptr;
        engine::Button* closeButton = nullptr;
        engine::Toggle* containerLabelsToggle = nullptr;
        engine::Slider* masterVolumeSlider = nullptr;
        engine::Text* versionText = nullptr;
        engine::Object* resetConfirm = nullptr;  // the "are you sure?" box, inactive
    };

    static Objects Build(SceneBuilder& builder, engine::Object& parent, GameManager& game);
    // Hands the menu and its settings widgets to the game manager.
    static void Wire(const Objects& pauseMenu, GameManager& game);
};

}  // namespace game
