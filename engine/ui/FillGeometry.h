#pragma once

#include <array>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/ImageTypes.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A vertex of image geometry: a point in the graphic's local space and its texture coordinate.
struct UiVertex {
    Vector2 position;
    Vector2 uv;
};

// One rectangle of a raw image whose texture rectangle wraps: where it goes and which part of the texture
// (inside 0..1) it shows.
struct WrappedQuad {
    Rect rect;
    Rect uv;
};

// The shapes images are drawn with, as pure functions of the rect and the settings, so they are tested
// without a window and the renderer only copies triangles. Every function appends whole triangles
// (three vertices each) and never clears `out`.
class FillGeometry {
public:
    // The rect stretched with the whole texture rectangle.
    static void Simple(Rect rect, Rect uv, std::vector<UiVertex>& out);
    // The nine parts of a sliced sprite: corners keep their pixel size (shrunk together when the rect is
    // smaller than the borders), edges stretch along, the centre both ways.
    static void Sliced(Rect rect, Rect uv, Vector2 spriteSize, SpriteBorder border,
                       std::vector<UiVertex>& out);
    // The rect covered by repeats of the texture rectangle, each `tile` large, from the rect's bottom-left
    // corner; the last column and row are cut at the rect's edges. Nothing when either size is not
    // positive, or when more than kMaxTiles repeats would be needed (then the caller stretches one).
    static bool Tiled(Rect rect, Rect uv, Vector2 tile, std::vector<UiVertex>& out);
    // Whether Tiled draws the rect with tiles of that size.
    static bool Tileable(Rect rect, Vector2 tile);
    static constexpr int kMaxTiles = 4096;
    // The filled part of the rect for `amount` in 0..1 (clamped); nothing for 0.
    static void Filled(Rect rect, Rect uv, FillMethod method, int origin, bool clockwise, float amount,
                       std::vector<UiVertex>& out);
    // The largest rect of the sprite's aspect inside `rect`, placed by the rect's pivot (keeps `rect` when
    // either size is 0).
    static Rect PreserveAspect(Rect rect, Vector2 pivot, Vector2 spriteSize);
    // Cuts a texture rectangle that runs past 0..1 (a scrolling raw image) into at most four quads whose
    // texture rectangles lie inside 0..1; returns how many were written. Zero or negative sizes give 0.
    static int SplitWrapped(Rect rect, Rect uv, std::array<WrappedQuad, 4>& out);
};

}  // namespace engine
