#pragma once

#include <chrono>

#include "engine/core/RealClock.h"

namespace engine {

// The real clock at play: a monotonic clock, seconds since this clock was made.
class SteadyRealClock : public RealClock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
    }

private:
    std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
};

}  // namespace engine
