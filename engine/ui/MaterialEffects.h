#pragma once

#include <string>

namespace engine {

// The names of the material properties that drive the renderer's built-in looks. The engine names none
// (an empty name is never looked up, so such a look stays off); the game hands its names in at start.
struct MaterialEffectNames {
    std::string brightness;       // float: brightness factor, 1 unchanged
    std::string greyscaleAmount;  // float: 0 colour .. 1 grey
    std::string greyscaleTint;    // colour: tints the grey
    std::string outlineAlpha;     // float: the image shows only a white glow around its picture
    std::string shineLocation;    // float: an additive band, 0 at the left edge, 1.1 past the right
};

// Process-wide table of those names; the renderer reads it, the game sets it once before drawing.
class MaterialEffects {
public:
    static const MaterialEffectNames& Names();
    static void SetNames(MaterialEffectNames names);
};

}  // namespace engine
