#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

// Borders of a 9-slice sprite in pixels, measured inward from each edge.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

// A picture the UI can show: its id (the asset path the renderer loads it by), its size in pixels, the part
// of its texture it covers, its pivot and 9-slice borders. Sprites are owned by whoever loads them and live
// as long as the run; images refer to them by plain pointer. One UI unit is one sprite pixel.
struct Sprite {
    std::string id;
    float width = 0;
    float height = 0;
    Rect uv{0, 0, 1, 1};  // normalised texture rectangle, bottom-left origin
    Vector2 pivot{0.5f, 0.5f};
    SpriteBorder border;

    Vector2 size() const { return {width, height}; }
};

}  // namespace engine
