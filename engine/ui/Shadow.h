#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

// Draws a copy of the graphic on the same object behind it, shifted and tinted; the renderer reads it when
// the component is enabled.
class Shadow : public Component {
public:
    Color effectColor() const { return color_; }
    void SetEffectColor(Color c) { color_ = c; }
    // Offset in canvas units, x right and y up.
    Vector2 effectDistance() const { return distance_; }
    void SetEffectDistance(Vector2 d) { distance_ = d; }
    // Whether the shadow's alpha is multiplied by the graphic's.
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool v) { useGraphicAlpha_ = v; }

private:
    Color color_{0, 0, 0, 0.5f};
    Vector2 distance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine
