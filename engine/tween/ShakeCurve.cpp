#include "engine/tween/ShakeCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// A well-mixed value in [0, 1) from the seed, the waypoint and a channel.
float Hash01(uint32_t seed, uint32_t index, uint32_t channel) {
    uint64_t z = (static_cast<uint64_t>(seed) << 32) ^
                 (static_cast<uint64_t>(index) * 0x9E3779B97F4A7C15ull) ^
                 (static_cast<uint64_t>(channel) * 0xBF58476D1CE4E5B9ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
}

void Waypoint(const ShakeOptions& o, uint32_t seed, int count, int index, float& angle, float out[2]) {
    // index 0 and count + 1 are the origin; angle carries the direction from one waypoint to the next.
    if (index <= 0 || index > count) {
        out[0] = 0.0f;
        out[1] = 0.0f;
        return;
    }
    float size = o.fadeOut ? static_cast<float>(count - index + 1) / static_cast<float>(count) : 1.0f;
    if (o.fullRandom) {
        angle = 360.0f * Hash01(seed, static_cast<uint32_t>(index), 0);
        size *= Hash01(seed, static_cast<uint32_t>(index), 1);
    } else if (index == 1) {
        angle = 360.0f * Hash01(seed, 1, 0);
    } else {
        angle += 180.0f + (Hash01(seed, static_cast<uint32_t>(index), 0) - 0.5f) * o.randomness;
    }
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    out[0] = std::cos(radians) * o.strengthX * size;
    out[1] = std::sin(radians) * o.strengthY * size;
    if (o.snapping) {
        out[0] = std::nearbyint(out[0]);
        out[1] = std::nearbyint(out[1]);
    }
}

}  // namespace

void ShakeCurve::Offset(const ShakeOptions& o, uint32_t seed, float p, float out[2]) {
    const int count = std::max(1, o.vibrato);
    const int segments = count + 1;
    if (p >= 1.0f || p <= 0.0f) {
        out[0] = 0.0f;
        out[1] = 0.0f;
        return;
    }
    const float scaled = p * static_cast<float>(segments);
    const int segment = std::min(segments - 1, static_cast<int>(scaled));
    const float f = scaled - static_cast<float>(segment);
    float angle = 0.0f;
    float a[2] = {0.0f, 0.0f};
    float b[2] = {0.0f, 0.0f};
    // Directions chain from one waypoint to the next, so walk up to the segment's end.
    for (int i = 1; i <= segment + 1 && i <= count; ++i) {
        a[0] = b[0];
        a[1] = b[1];
        Waypoint(o, seed, count, i, angle, b);
    }
    if (segment + 1 > count) {  // the last segment runs from the last waypoint home
        a[0] = b[0];
        a[1] = b[1];
        b[0] = 0.0f;
        b[1] = 0.0f;
    } else if (segment == 0) {
        a[0] = 0.0f;
        a[1] = 0.0f;
    }
    out[0] = a[0] + (b[0] - a[0]) * f;
    out[1] = a[1] + (b[1] - a[1]) * f;
    if (o.snapping) {
        out[0] = std::nearbyint(out[0]);
        out[1] = std::nearbyint(out[1]);
    }
}

}  // namespace engine
