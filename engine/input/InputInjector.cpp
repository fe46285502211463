/*
 * Forwards each simulated action straight to the static feed functions of Input and keeps no state
 * of its own, so two injectors would drive the same devices. Constructing one discards the events
 * fed so far, so it has to come before the first simulated action.
 */
#include "engine/input/InputInjector.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace engine {

InputInjector::InputInjector(int screenWidth, int screenHeight, float dpi) {
    Input::Reset();
    Screen::Set(screenWidth, screenHeight, dpi);
}

void InputInjector::SetDevices(bool mouse, bool keyboard, bool gamepad, bool touchscreen) {
    Input::SetDevicesPresent(mouse, keyboard, gamepad, touchscreen);
}

void InputInjector::MoveMouse(Vector2 position) {
    Input::FeedMouseMove(position);
}

// The move goes first so that the press is recorded at the new position rather than where the
// pointer was before.
void InputInjector::PressMouse(Vector2 position, int button) {
    Input::FeedMouseMove(position);
    Input::FeedMouseButton(button, true);
}

void InputInjector::ReleaseMouse(Vector2 position, int button) {
    Input::FeedMouseMove(position);
    Input::FeedMouseButton(button, false);
}

void InputInjector::Scroll(Vector2 delta) {
    Input::FeedScroll(delta);
}
void InputInjector::TouchDown(int fingerId, Vector2 position) {
    Input::FeedTouch(fingerId, position, true);
}
// Same call as TouchDown: whether it starts a touch or moves one depends on whether Input already
// has that finger down.
void InputInjector::TouchMove(int fingerId, Vector2 position) {
    Input::FeedTouch(fingerId, position, true);
}
void InputInjector::TouchUp(int fingerId, Vector2 position) {
    Input::FeedTouch(fingerId, position, false);
}
void InputInjector::KeyDown(Key key) {
    Input::FeedKey(key, true);
}
void InputInjector::KeyUp(Key key) {
    Input::FeedKey(key, false);
}
void InputInjector::GamepadDown(GamepadButton button) {
    Input::FeedGamepadButton(button, true);
}
void InputInjector::GamepadUp(GamepadButton button) {
    Input::FeedGamepadButton(button, false);
}
void InputInjector::Type(std::string_view utf8) {
    Input::FeedText(utf8);
}
// The size is in bytes while the cursor counts code points, but a UTF-8 text never has more code
// points than bytes, so the clamp lands on the end: a two-byte "é" passes 2 and ends at 1.
void InputInjector::Compose(std::string_view utf8, int cursor, int length) {
    // -1 would be clamped to the start; past-the-end is clamped to the end.
    Input::FeedComposition(utf8, cursor < 0 ? static_cast<int>(utf8.size()) : cursor, length);
}

}  // namespace engine
