#pragma once
// Builds the player's and the developers' support tools: the bug-report form (opened from the pause
// menu's bug button, drawn above the menu) with its message field, attach-save switch and send button,
// the on-screen notice its results show on, and the hidden cheat panel's manager.

namespace engine {
class Button;
class InputField;
class Object;
class Toggle;
}  // namespace engine

namespace game {

class BugReportSystem;
class CheatManager;
class PlayerNotice;
class SceneBuilder;

class SupportToolsBuilder {
public:
    struct Objects {
        engine::Button* bugButton = nullptr;  // on the pause menu's panel
        engine::Object* form = nullptr;       // inactive until the bug button opens it
        BugReportSystem* bugReports = nullptr;
        engine::InputField* messageField = nullptr;
        engine::Toggle* attachToggle = nullptr;
        engine::Button* sendButton = nullptr;
        PlayerNotice* notice = nullptr;
        CheatManager* cheats = nullptr;
    };

    // pauseMenu is the menu's root object, pausePanel its panel; canvas holds the notice.
    static Objects Build(SceneBuilder& builder, engine::Object& canvas, engine::Object& pauseMenu,
                         engine::Object& pausePanel);
};

}  // namespace game
