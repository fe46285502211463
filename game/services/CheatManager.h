#pragma once
// The hidden developer panel of cheats. Nothing shows that it exists: a fixed key sequence on the keyboard
// (or button sequence on a gamepad), each input within the timeout of the one before, followed by holding
// the hold input for a few seconds, toggles it. The panel is built in code at its first opening, on its own
// overlay canvas above everything, with one button per cheat registered by then and a close button; later
// openings only show it again. All timing is unscaled, so it works while the game is paused.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"
#include "game/foundation/runtime/Singleton.h"

namespace engine {
class Object;
}

namespace game {

class CheatManager : public Singleton<CheatManager> {
public:
    enum class SequenceState : int32_t { Idle = 0, AwaitingKeyboardHold = 1, AwaitingGamepadHold = 2 };

    struct CheatEntry {
        std::string label;
        std::function<void()> action;
    };

    static constexpr std::array<engine::Key, 13> KeyboardActivationSequence = {
        engine::Key::Z, engine::Key::V,      engine::Key::Digit7, engine::Key::T, engine::Key::E,
        engine::Key::A, engine::Key::Digit7, engine::Key::Q,      engine::Key::A, engine::Key::H,
        engine::Key::W, engine::Key::E,      engine::Key::Digit0};
    static constexpr std::array<engine::GamepadButton, 8> GamepadActivationSequence = {
        engine::GamepadButton::DpadUp,       engine::GamepadButton::DpadUp,
        engine::GamepadButton::DpadDown,     engine::GamepadButton::DpadDown,
        engine::GamepadButton::LeftShoulder, engine::GamepadButton::RightShoulder,
        engine::GamepadButton::LeftShoulder, engine::GamepadButton::North};
    static constexpr engine::Key KeyboardHoldActivationKey = engine::Key::Backquote;
    static constexpr engine::GamepadButton GamepadHoldActivationButton = engine::GamepadButton::Select;

    // ---- settings ----
    float sequenceTimeoutSeconds = 1.5f;
    float holdActivationDurationSeconds = 5;
    float holdAwaitTimeoutSeconds = 10;

    // Appends a cheat; one registered after the panel was first built never gets a button.
    void RegisterCheat(std::string label, std::function<void()> action);

    SequenceState sequenceState() const { return _sequenceState; }
    int keyboardSequenceIndex() const { return _keyboardSequenceIndex; }
    int gamepadSequenceIndex() const { return _gamepadSequenceIndex; }
    bool isPanelOpen() const { return _isPanelOpen; }
    // The panel's canvas object; null until the first opening.
    engine::Object* canvasObject() const { return _canvasGameObject.Get(); }
    void TogglePanel();

    void Start() override;
    void Update() override;

private:
    void TrackKeyboard(float now);
    void TrackGamepad(float now);
    void EnterAwaiting(SequenceState state, float now);
    void CheckHold(float now);
    void ReturnToIdle();
    void BuildPanel();

    std::vector<CheatEntry> _cheatEntries;
    int _keyboardSequenceIndex = 0;
    int _gamepadSequenceIndex = 0;
    float _keyboardSequenceLastInputTime = 0;
    float _gamepadSequenceLastInputTime = 0;
    SequenceState _sequenceState = SequenceState::Idle;
    float _awaitingHoldEnteredTime = 0;
    float _holdStartTime = -1;  // negative: the hold has not started
    bool _isHoldKeyDown = false;
    engine::Handle<engine::Object> _canvasGameObject;
    bool _isPanelOpen = false;
};

}  // namespace game
