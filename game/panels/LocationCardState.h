#pragma once

#include <cstdint>

namespace game {

// The looks of a city card. There is no value 1.
enum class LocationCardState : int32_t {
    Locked = 0,
    BeingUnlocked = 2,
    Unselected = 3,
    Selected = 4,
    UnlockFail = 5
};

}  // namespace game
