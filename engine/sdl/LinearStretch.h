#pragma once

struct SDL_Surface;
struct SDL_Rect;

namespace engine {

// SDL's bilinear stretch of one rectangle onto another, to the bit as SDL_SoftStretchLinear gives it on
// x86, but writing only the rows that fall in a band: a large picture composed of stretched parts can then
// be made a band at a time instead of held whole.
class LinearStretch {
public:
    // Stretches `from` of `source` onto `to`, where `to` is in the coordinates of a picture of which
    // `band` holds the rows from `bandTop` on; rows and columns outside the band are skipped. Both
    // surfaces are 32-bit with four 8-bit channels; nothing is drawn when `from` is not inside `source`.
    static void Rows(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& band, int bandTop,
                     const SDL_Rect& to);
};

}  // namespace engine
