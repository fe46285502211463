#pragma once

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {

// A 2D affine transform: | a c tx |
//                        | b d ty |  applied to column vectors (x, y, 1).
struct Matrix3x2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static constexpr Matrix3x2 Identity() { return {}; }
    // Translation * rotation (degrees, counter-clockwise) * scale.
    static Matrix3x2 TRS(Vector2 t, float rotationDeg, Vector2 s) {
        float rad = rotationDeg * Mathf::Deg2Rad;
        float cs = std::cos(rad), sn = std::sin(rad);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }

    constexpr Vector2 MultiplyPoint(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    constexpr Vector2 MultiplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    // The inverse; the identity when the matrix is singular (a zero scale).
    Matrix3x2 Inverse() const {
        float det = Determinant();
        if (det == 0.0f) return {};
        float inv = 1.0f / det;
        Matrix3x2 m{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
        m.tx = -(m.a * tx + m.c * ty);
        m.ty = -(m.b * tx + m.d * ty);
        return m;
    }
    constexpr Matrix3x2 operator*(const Matrix3x2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
};

}  // namespace engine
