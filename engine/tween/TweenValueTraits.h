#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// How a value type maps onto the up-to-four floats a tween record animates. Specialise it (kDims, Write,
// Read) for any other value a tween should carry.
template <class T>
struct TweenValueTraits;

template <>
struct TweenValueTraits<float> {
    static constexpr int kDims = 1;
    static void Write(float value, float* out) { out[0] = value; }
    static float Read(const float* in) { return in[0]; }
};

template <>
struct TweenValueTraits<Vector2> {
    static constexpr int kDims = 2;
    static void Write(Vector2 v, float* out) {
        out[0] = v.x;
        out[1] = v.y;
    }
    static Vector2 Read(const float* in) { return {in[0], in[1]}; }
};

template <>
struct TweenValueTraits<Vector3> {
    static constexpr int kDims = 3;
    static void Write(Vector3 v, float* out) {
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
    }
    static Vector3 Read(const float* in) { return {in[0], in[1], in[2]}; }
};

template <>
struct TweenValueTraits<Color> {
    static constexpr int kDims = 4;
    static void Write(Color c, float* out) {
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
        out[3] = c.a;
    }
    static Color Read(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

}  // namespace engine
