#pragma once

#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"

namespace engine {

// Drives Input headlessly, as a player would: tests and benchmarks move the mouse, press, touch, type and
// hold keys between World::Step calls. Making one resets Input and sets the screen (so every test starts
// from the same devices); the events it pushes become the next frame's state.
class InputInjector {
public:
    explicit InputInjector(int screenWidth = 1920, int screenHeight = 1080, float dpi = 0.0f);

    void SetDevices(bool mouse, bool keyboard, bool gamepad, bool touchscreen);

    void MoveMouse(Vector2 position);
    void PressMouse(Vector2 position, int button = 0);
    void ReleaseMouse(Vector2 position, int button = 0);
    void Scroll(Vector2 delta);

    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId, Vector2 position);

    void KeyDown(Key key);
    void KeyUp(Key key);
    void GamepadDown(GamepadButton button);
    void GamepadUp(GamepadButton button);
    void Type(std::string_view utf8);
    // The input method is composing `utf8` (cursor -1: after its last character; empty text ends the
    // composition); Type commits it.
    void Compose(std::string_view utf8, int cursor = -1, int length = 0);
};

}  // namespace engine
