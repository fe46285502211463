#pragma once

#include <functional>

#include "engine/core/TimerHandle.h"

namespace engine {

class Object;

// Delayed calls on the current world, run in the timers-and-routines phase of the first frame whose time
// (scaled or real) has reached the due time; calls due in one frame run in due order, ties in call order.
class Timers {
public:
    // Calls fn after delay seconds; the owner's destruction cancels it.
    static TimerHandle Invoke(float delay, std::function<void()> fn, TimeKind kind = TimeKind::Scaled,
                              Object* owner = nullptr);
};

}  // namespace engine
