/*
 * Builds new surfaces from a sprite's pixels on the CPU, row by row. Recolor and Silhouette map
 * each pixel on its own and keep the size, while Outline gathers neighbouring alpha in several
 * passes over a larger canvas. They index bytes directly as red, green, blue, alpha, so a source
 * in another format would be misread.
 */
#include "engine/sdl/TextureEffects.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
SDL_Surface* Blank(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
}

const uint8_t* Row(const SDL_Surface* s, int y) {
    // Rows are stepped by pitch, which is in bytes, because SDL may pad a row beyond its w * 4
    // bytes of pixels.
    return static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
}
uint8_t* Row(SDL_Surface* s, int y) {
    return static_cast<uint8_t*>(s->pixels) + y * s->pitch;
}

uint8_t ToByte(float v) {
    // Clamping comes first because converting an out-of-range float to a byte is undefined; adding
    // 0.5 rounds, so 99.6 gives 100 and 255 stays 255.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}
}  // namespace

SDL_Surface* TextureEffects::Recolor(const SDL_Surface* src, float brightness, float luminosity, Color tint) {
    SDL_Surface* out = Blank(src->w, src->h);
    if (!out) return nullptr;
    const float keep = 1 - std::clamp(luminosity, 0.0f, 1.0f), grey = 1 - keep;
    for (int y = 0; y < src->h; ++y) {
        const uint8_t* in = Row(src, y);
        uint8_t* o = Row(out, y);
        for (int x = 0; x < src->w; ++x, in += 4, o += 4) {
            const float r = in[0], g = in[1], b = in[2];
            // With luminosity 0.5, brightness 1 and a tint of ones, the pixel (200, 100, 50) has l
            // = 124.2 and becomes (162, 112, 87).
            const float l = 0.299f * r + 0.587f * g + 0.114f * b;
            o[0] = ToByte((r * keep + l * tint.r * grey) * brightness);
            o[1] = ToByte((g * keep + l * tint.g * grey) * brightness);
            o[2] = ToByte((b * keep + l * tint.b * grey) * brightness);
            o[3] = in[3];
        }
    }
    return out;
}

SDL_Surface* TextureEffects::Outline(const SDL_Surface* src, int radius) {
    radius = std::max(1, radius);
    const int w = src->w + 2 * radius, h = src->h + 2 * radius;
    SDL_Surface* out = Blank(w, h);
    if (!out) return nullptr;
    // Separable maximum filter over alpha (a square widening), then a soft fall-off by a box blur.
    std::vector<uint8_t> alpha(static_cast<size_t>(w) * h, 0), tmp(alpha.size(), 0);
    for (int y = 0; y < src->h; ++y) {
        const uint8_t* in = Row(src, y);
        for (int x = 0; x < src->w; ++x)
            alpha[static_cast<size_t>(y + radius) * w + x + radius] = in[x * 4 + 3];
    }
    auto at = [w](std::vector<uint8_t>& v, int x, int y) -> uint8_t& {
        return v[static_cast<size_t>(y) * w + x];
    };
    // Widening along rows into tmp, then along columns back into alpha, finds the same maximum as
    // a full square with fewer reads: at radius 4, at most 18 per pixel instead of 81.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t m = 0;
            for (int k = std::max(0, x - radius); k <= std::min(w - 1, x + radius); ++k)
                m = std::max(m, at(alpha, k, y));
            at(tmp, x, y) = m;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t m = 0;
            for (int k = std::max(0, y - radius); k <= std::min(h - 1, y + radius); ++k)
                m = std::max(m, at(tmp, x, k));
            at(alpha, x, y) = m;
        }
    // The blur window is 2 * soft + 1 wide: radius 5 gives soft 2 and a 5 by 5 average. Neighbours
    // off the canvas are left out of n, so they do not thin the glow at the border.
    const int soft = std::max(1, radius / 2);
    for (int y = 0; y < h; ++y) {
        uint8_t* o = Row(out, y);
        for (int x = 0; x < w; ++x, o += 4) {
            int sum = 0, n = 0;
            for (int dy = -soft; dy <= soft; ++dy)
                for (int dx = -soft; dx <= soft; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
                    sum += at(alpha, xx, yy);
                    ++n;
                }
            o[0] = o[1] = o[2] = 255;
            o[3] = static_cast<uint8_t>(n ? sum / n : 0);
        }
    }
    return out;
}

SDL_Surface* TextureEffects::Silhouette(const SDL_Surface* src) {
    SDL_Surface* out = Blank(src->w, src->h);
    if (!out) return nullptr;
    for (int y = 0; y < src->h; ++y) {
        const uint8_t* in = Row(src, y);
        uint8_t* o = Row(out, y);
        for (int x = 0; x < src->w; ++x, in += 4, o += 4) {
            o[0] = o[1] = o[2] = 255;
            o[3] = in[3];
        }
    }
    return out;
}

}  // namespace engine
