#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;  // 0..1
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

// A colour over 0..1 from colour keys and alpha keys, blended linearly between neighbouring keys and held
// beyond the first and last key. Keys may be given in any order. With no colour keys the colour is white,
// with no alpha keys the alpha is 1.
class Gradient {
public:
    // Replaces the keys (times clamped into 0..1, then sorted; equal times keep their given order).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
