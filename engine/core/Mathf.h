#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {

// Scalar helpers with the game's rounding and comparison rules.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    // Interpolates with t clamped to [0, 1]; exact at both ends.
    static float Lerp(float a, float b, float t) {
        t = Clamp01(t);
        return a + (b - a) * t;
    }
    // Where v lies between a and b, clamped to [0, 1]; 0 when a equals b.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    // Equal within a relative tolerance, with a floor for values near zero.
    static bool Approximately(float a, float b) {
        return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * FLT_TRUE_MIN);
    }
    // Nearest whole number, halves to even.
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
};

}  // namespace engine
