#pragma once

#include <optional>

#include "engine/core/Vector2.h"
#include "engine/input/Input.h"

namespace game {

// Where a dragged table object follows the pointer: the primary touch while a touchscreen is pressed,
// else the mouse; none when neither exists.
inline std::optional<engine::Vector2> CurrentPointerPosition() {
    if (engine::Input::touchscreenPresent() && engine::Input::primaryTouchPressed())
        return engine::Input::primaryTouchPosition();
    if (engine::Input::mousePresent()) return engine::Input::mousePosition();
    return std::nullopt;
}

}  // namespace game
