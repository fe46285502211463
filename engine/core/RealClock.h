#pragma once

namespace engine {

// The source of real (unscaled, wall) time in seconds from an arbitrary origin.
class RealClock {
public:
    virtual ~RealClock() = default;
    virtual double Now() const = 0;
};

}  // namespace engine
