#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace engine::testing {

// A tween runner made current for one test, a fixed frame clock and a log of what callbacks saw.
class TweenClock {
public:
    explicit TweenClock(uint32_t seed = 7)
        : runner_([this] { return seed_ = seed_ * 747796405u + 2891336453u; }) {
        seed_ = seed;
        previous_ = TweenRunner::Current();
        TweenRunner::SetCurrent(&runner_);
    }
    ~TweenClock() { TweenRunner::SetCurrent(previous_); }

    // Runs `frames` tween updates of `delta` seconds each.
    void Step(int frames = 1, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            ++frame_;
            runner_.Update(delta);
        }
    }
    // Frames run so far.
    int frame() const { return frame_; }
    TweenRunner& runner() { return runner_; }

    // A linear tween of `value` to `end`.
    static Tween Linear(float& value, float end, float duration) {
        return Tween::To(
                   TweenOwner::Detached(), [&value] { return value; }, [&value](float v) { value = v; }, end,
                   duration)
            .SetEase(Ease::Linear);
    }

    std::vector<std::string> log;

private:
    uint32_t seed_ = 0;
    TweenRunner runner_;
    TweenRunner* previous_ = nullptr;
    int frame_ = 0;
};

}  // namespace engine::testing
