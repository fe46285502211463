#pragma once

#include <cstdint>

namespace engine {

// Gamepad buttons by position (South is the bottom face button), as the platform layer reports them.
// clang-format off
#define ZV_GAMEPAD_BUTTON_MEMBERS(X)                                                                       \
    X(South, 0)                                                                                            \
    X(East, 1)                                                                                             \
    X(West, 2) X(North, 3) X(LeftShoulder, 4) X(RightShoulder, 5) X(Select, 6) X(Start, 7) X(LeftStick, 8) \
        X(RightStick, 9) X(DpadUp, 10) X(DpadDown, 11) X(DpadLeft, 12) X(DpadRight, 13) X(LeftTrigger, 14) \
            X(RightTrigger, 15)
// clang-format on

enum class GamepadButton : int32_t {
#define ZV_GAMEPAD_ENUM(name, value) name = value,
    ZV_GAMEPAD_BUTTON_MEMBERS(ZV_GAMEPAD_ENUM)
#undef ZV_GAMEPAD_ENUM
};

inline constexpr int32_t kGamepadButtonCount = 16;

const char* EnumMemberName(GamepadButton value);

}  // namespace engine
