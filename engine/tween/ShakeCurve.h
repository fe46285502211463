#pragma once

#include <cstdint>

#include "engine/tween/TweenRecord.h"

namespace engine {

// The path of a shake as a pure function of its options, a seed and the progress, so that a shake needs
// no stored waypoints and replays exactly under the same seed. The path leaves the origin, visits
// `vibrato` waypoints (each on the far side of the last one unless `fullRandom`), and returns to the
// origin: the offset at progress 1 is exactly (0, 0).
class ShakeCurve {
public:
    // Writes the offset from the origin at progress p in [0, 1] to out[0], out[1].
    static void Offset(const ShakeOptions& options, uint32_t seed, float p, float out[2]);
};

}  // namespace engine
