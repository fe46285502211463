/*
 * Turns enum values into their names by expanding each enum's member list into a switch, so a
 * member added to a list gets its case here without an edit. The names are string literals and
 * never need freeing; a value outside the list gives nullptr.
 */
#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"
#include "engine/input/TouchPhase.h"

namespace engine {

const char* EnumMemberName(Key value) {
    switch (value) {
#define ZV_KEY_CASE(name, v) \
    case Key::name:          \
        return #name;
        ZV_KEY_MEMBERS(ZV_KEY_CASE)
#undef ZV_KEY_CASE
    }
    return nullptr;
}

const char* EnumMemberName(GamepadButton value) {
    switch (value) {
#define ZV_GAMEPAD_CASE(name, v) \
    case GamepadButton::name:    \
        return #name;
        ZV_GAMEPAD_BUTTON_MEMBERS(ZV_GAMEPAD_CASE)
#undef ZV_GAMEPAD_CASE
    }
    return nullptr;
}

const char* EnumMemberName(TouchPhase value) {
    switch (value) {
#define ZV_TOUCH_CASE(name, v) \
    case TouchPhase::name:     \
        return #name;
        ZV_TOUCH_PHASE_MEMBERS(ZV_TOUCH_CASE)
#undef ZV_TOUCH_CASE
    }
    return nullptr;
}

}  // namespace engine
