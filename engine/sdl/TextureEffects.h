#pragma once

#include <cstdint>

#include "engine/core/Color.h"

struct SDL_Surface;

namespace engine {

// The material looks the renderer cannot get from SDL's blending alone, made once per sprite and size as
// extra textures (SDL's renderer has no shaders). All functions work on 32-bit RGBA surfaces
// (SDL_PIXELFORMAT_RGBA32) and return a new surface the caller frees, or nullptr when out of memory.
class TextureEffects {
public:
    // Greys the picture towards its luminance by `luminosity` (0 none, 1 fully), tints the grey by `tint`,
    // then scales its brightness by `brightness` (1 unchanged); alpha is kept.
    static SDL_Surface* Recolor(const SDL_Surface* source, float brightness, float luminosity, Color tint);
    // A white glow around the picture's shape: its alpha widened by `radius` pixels with a soft edge. The
    // result is larger by `radius` on every side.
    static SDL_Surface* Outline(const SDL_Surface* source, int radius);
    // The picture's shape in white (alpha kept), for the shine band drawn over it additively.
    static SDL_Surface* Silhouette(const SDL_Surface* source);
};

}  // namespace engine
