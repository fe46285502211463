#pragma once

#include <string_view>

namespace engine {

// Reads a picture's natural size from the root tag of its SVG text, the one reading shared by the sprite
// cache and anything that lays sprites out, so both agree on every file.
class SvgSize {
public:
    // Width and height from the <svg> tag (width and height, else the viewBox); false when neither is
    // there or a size is not positive.
    static bool Read(std::string_view svg, float& width, float& height);
    // Whether the picture's first shape is a plain opaque rectangle over the whole of it (a backdrop's
    // sky), so every pixel of it is opaque before it is rasterised. False for anything less plain: a
    // rounded, transformed or translucent rectangle, a colour or gradient stop with alpha, a viewBox that
    // does not match the size.
    static bool OpaqueThroughout(std::string_view svg);
};

}  // namespace engine
