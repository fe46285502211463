/*
 * A plain value type for colour arithmetic. The operators treat alpha like the other channels and
 * clamp nothing, so results can leave 0..1.
 */
#pragma once

#include "engine/core/Mathf.h"

namespace engine {

// A colour with channels in 0..1.
struct Color {
    // Alpha starts at 1, so a default colour equals black(), not clear().
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Channel-wise interpolation, t clamped to [0, 1].
    static Color Lerp(Color x, Color y, float t) {
        return {Mathf::Lerp(x.r, y.r, t), Mathf::Lerp(x.g, y.g, t), Mathf::Lerp(x.b, y.b, t),
                Mathf::Lerp(x.a, y.a, t)};
    }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too: white() * 0.5f is half transparent as well as grey.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Adding two opaque colours gives alpha 2.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Compares floats exactly, without tolerance.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
