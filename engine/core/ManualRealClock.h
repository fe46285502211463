#pragma once

#include "engine/core/RealClock.h"

namespace engine {

// A real clock that moves only when told to; tests advance it apart from the frames.
class ManualRealClock : public RealClock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0.0;
};

}  // namespace engine
