/*
 * Passes a delayed call to World::Current() and returns the handle that world gives back.
 */
#include "engine/core/Timers.h"

#include "engine/core/World.h"

namespace engine {

TimerHandle Timers::Invoke(float delay, std::function<void()> fn, TimeKind kind, Object* owner) {
    return World::Current().Invoke(delay, std::move(fn), kind, owner);
}

}  // namespace engine
