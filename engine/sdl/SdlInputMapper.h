#pragma once

#include <array>
#include <cstdint>

#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"

union SDL_Event;

namespace engine {

// Turns SDL's input events into the engine's Input feed: mouse, touch, keyboard, typed text and gamepad
// buttons, with positions moved from SDL's top-left window coordinates into screen pixels (bottom-left
// origin, drawable size). SDL's mouse events made up from touches and touch events made up from the mouse
// are dropped, so each press reaches Input once, from its real device. Holds the finger-id table and the
// trigger states; no SDL calls, so tests feed it hand-made events.
class SdlInputMapper {
public:
    // The window size in SDL's coordinates and the drawable size in pixels (they differ on high density).
    void SetViewport(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // Feeds one event into Input; true when it was an input event (used or deliberately dropped).
    bool Apply(const SDL_Event& event);

    // The engine key for an SDL scancode (Key::None when the game does not use it).
    static Key KeyFor(int scancode);
    // The engine button for an SDL game-controller button; false when there is none.
    static bool ButtonFor(int controllerButton, GamepadButton& out);

private:
    int FingerSlot(int64_t touchId, int64_t fingerId, bool claim);
    void Trigger(GamepadButton button, int axisValue, bool& held);

    int windowWidth_ = 1920, windowHeight_ = 1080;
    int drawableWidth_ = 1920, drawableHeight_ = 1080;
    struct Finger {
        int64_t touchId = 0, fingerId = 0;
        bool used = false;
    };
    // Small stable ids for SDL's 64-bit finger ids; a lifted finger's slot is reused.
    std::array<Finger, 16> fingers_{};
    bool leftTrigger_ = false, rightTrigger_ = false;
};

}  // namespace engine
