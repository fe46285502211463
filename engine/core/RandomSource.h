#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vector2.h"

namespace engine {

// A deterministic generator (xoshiro256**, seeded through splitmix64): the same seed gives the same
// sequence on every platform, which replays and tests rely on.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t NextU64();
    // Uniform in [0, n) without modulo bias; 0 when n is 0.
    uint64_t Below(uint64_t n);
    int Range(int a, int b);
    float Range(float min, float max);
    float Value();
    Vector2 InsideUnitCircle();
    std::string NewGuid();

private:
    uint64_t s_[4];
};

}  // namespace engine
