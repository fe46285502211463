#pragma once

#include <SDL2/SDL_rect.h>

#include <array>
#include <cstdint>

#include "engine/core/Rect.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"

union SDL_Event;

namespace engine {

// Turns SDL's input events into the engine's Input feed: mouse, touch, keyboard, typed text and gamepad
// buttons and the input method's composition, with positions moved from SDL's top-left window coordinates
// into screen pixels (bottom-left origin, drawable size). SDL's mouse events made up from touches and touch
// events made up from the mouse are dropped, so each press reaches Input once, from its real device. Holds
// the finger-id table and the trigger states. Only SyncTextInputArea calls SDL, so tests feed the rest
// hand-made events.
class SdlInputMapper {
public:
    // The window size in SDL's coordinates and the drawable size in pixels (they differ on high density).
    void SetViewport(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // Feeds one event into Input; true when it was an input event (used or deliberately dropped). Frees
    // the heap text of a long composition event, as SDL leaves that to whoever takes the event.
    bool Apply(const SDL_Event& event);

    // A screen rectangle (drawable pixels, bottom-left origin) in SDL's window coordinates, grown to whole
    // units.
    SDL_Rect ToWindowRect(const Rect& screen) const;
    // Tells SDL where the field being typed into sits (Input::textInputArea), so the input method's window
    // opens beside it; calls SDL only when that changed.
    void SyncTextInputArea();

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
    bool areaSent_ = false;
    SDL_Rect sentArea_{};
};

}  // namespace engine
