#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"
#include "engine/input/TouchPhase.h"

namespace engine {

// One finger on the touchscreen during the current frame.
struct Touch {
    int32_t fingerId = 0;
    Vector2 position;
    Vector2 delta;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
    bool began = false;  // went down this frame (also when it already lifted again in the same frame)
};

// The kinds of device a pointer press comes from.
enum class PointerDevice : int32_t { Mouse = 0, Touchscreen = 1 };

// One press starting: a mouse button going down or a finger touching the screen.
struct PointerPress {
    PointerDevice device = PointerDevice::Mouse;
    int button = 0;  // the mouse button (0 left); 0 for a finger
    int32_t fingerId = 0;
    Vector2 position;
};

// What an input method is composing and has not committed yet; empty text when nothing is.
struct TextComposition {
    std::string text;  // UTF-8
    int cursor = 0;    // where the input method's cursor is, in code points into `text`
    int length = 0;    // code points it has selected from the cursor on

    bool operator==(const TextComposition&) const = default;
};

// The device state the game and the event system read: mouse, touches, keyboard, gamepad, typed text and
// the clipboard. Feeders (the platform's event pump, the headless InputInjector) push raw events at any
// time; the events pushed before a frame's first read become that frame's state ("pressed this frame" holds
// for exactly one frame, even when nobody looked). Screen coordinates: bottom-left origin, y up, pixels.
// Process-wide, main thread only; Reset() gives tests a clean slate.
class Input {
public:
    // ---- reading ----
    static bool mousePresent();
    static bool keyboardPresent();
    static bool gamepadPresent();
    static bool touchscreenPresent();

    static Vector2 mousePosition();
    // Button 0 is the left button, 1 the right, 2 the middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();

    // The touches of this frame, oldest first; ended touches are listed in the frame they end.
    static std::span<const Touch> touches();
    // The oldest finger still down: whether there is one, and where.
    static bool primaryTouchPressed();
    static Vector2 primaryTouchPosition();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // Keys that went down this frame, in the order they were pressed.
    static std::span<const Key> keysDownThisFrame();
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);
    // Text typed this frame (UTF-8).
    static std::string_view inputString();
    // The input method's uncommitted text in this frame (what it last reported).
    static const TextComposition& composition();
    // Where the field being typed into sits on the screen, so the platform can put the input method's
    // window beside it; false when no field is being typed into. Set by the UI, takes effect at once.
    static bool textInputArea(Rect& out);
    static void SetTextInputArea(const Rect& screenRect);
    static void ClearTextInputArea();

    static std::string GetClipboard();
    static void SetClipboard(std::string_view text);
    // The platform layer routes the clipboard to the system's; by default it lives in memory.
    static void SetClipboardBackend(std::function<std::string()> get,
                                    std::function<void(std::string_view)> set);

    // Called at the moment each press starts, as the platform reports it (before the frame's pointer events
    // are dispatched), with the device that made it. A button or finger already down starts nothing.
    // Listeners live until removed (Reset keeps them); adding or removing one from inside a call is safe.
    static uint64_t AddPressListener(std::function<void(const PointerPress&)> listener);
    static void RemovePressListener(uint64_t id);

    // ---- feeding (platform pump and injector) ----
    static void SetDevicesPresent(bool mouse, bool keyboard, bool gamepad, bool touchscreen);
    static void FeedMouseMove(Vector2 position);
    static void FeedMouseButton(int button, bool down);
    static void FeedScroll(Vector2 delta);
    // A finger goes down, moves or lifts (down false); a lifted finger's id may be reused afterwards.
    static void FeedTouch(int32_t fingerId, Vector2 position, bool down);
    static void FeedKey(Key key, bool down);
    static void FeedGamepadButton(GamepadButton button, bool down);
    static void FeedText(std::string_view utf8);
    // The input method's composition now (cursor and length clamped to the text); empty text ends it.
    // Committed text ends it as well, until the next composition arrives.
    static void FeedComposition(std::string_view utf8, int cursor, int length);

    // Makes the pushed events the current frame's state now (reads do this by themselves once a frame).
    static void NewFrame();
    // Forgets every state and event; devices back to mouse and keyboard present only.
    static void Reset();
};

}  // namespace engine
