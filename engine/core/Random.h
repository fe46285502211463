#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vector2.h"

namespace engine {

// The current world's seeded random source with the game's range rules.
class Random {
public:
    // Uniform in [a, b); a when b <= a.
    static int Range(int a, int b);
    // Uniform in [min, max], both ends possible.
    static float Range(float min, float max);
    // Uniform in [0, 1], both ends possible.
    static float Value();
    // Uniform over the closed unit disc.
    static Vector2 InsideUnitCircle();
    // A random version-4 GUID, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower case.
    static std::string NewGuid();
    static void Seed(uint64_t seed);
};

}  // namespace engine
