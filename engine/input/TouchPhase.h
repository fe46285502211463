#pragma once

#include <cstdint>

namespace engine {

#define ZV_TOUCH_PHASE_MEMBERS(X) X(Began, 0) X(Moved, 1) X(Stationary, 2) X(Ended, 3) X(Canceled, 4)

// Where a touch is in its life during the current frame.
enum class TouchPhase : int32_t {
#define ZV_TOUCH_PHASE_ENUM(name, value) name = value,
    ZV_TOUCH_PHASE_MEMBERS(ZV_TOUCH_PHASE_ENUM)
#undef ZV_TOUCH_PHASE_ENUM
};

const char* EnumMemberName(TouchPhase value);

}  // namespace engine
