#pragma once

#include <memory>
#include <utility>

#include "engine/core/Handle.h"

namespace engine {

class Object;

// Which clock a delay is measured on.
enum class TimeKind : int32_t { Scaled = 0, Real = 1 };

const char* EnumMemberName(TimeKind value);

// Shared by a pending timer and its handles.
struct TimerState {
    bool done = false;
    bool hasOwner = false;
    Handle<Object> owner;
};

// Refers to a delayed call made with Timers::Invoke.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::shared_ptr<TimerState> state) : state_(std::move(state)) {}
    // Drops the call if it has not run yet; harmless afterwards.
    void Cancel() {
        if (state_) state_->done = true;
    }
    // True while the call is still to run (not run, not cancelled, its owner not destroyed).
    bool IsPending() const { return state_ && !state_->done && (!state_->hasOwner || state_->owner); }

private:
    std::shared_ptr<TimerState> state_;
};

}  // namespace engine
