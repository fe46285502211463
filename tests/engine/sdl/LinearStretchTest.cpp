#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/sdl/LinearStretch.h"

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr MakeSurface(int w, int h) {
    return {SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
}

// A source whose every channel changes from pixel to pixel, so any sample taken from the wrong place shows.
SurfacePtr Pattern(int w, int h) {
    SurfacePtr s = MakeSurface(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<uint8_t>(x * 37 + y * 11);
            p[1] = static_cast<uint8_t>(x * 5 + y * 71);
            p[2] = static_cast<uint8_t>((x ^ y) * 23);
            p[3] = static_cast<uint8_t>(255 - x * 13 - y * 3);
        }
    return s;
}

uint32_t PixelOf(const SDL_Surface& s, int x, int y) {
    return *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch + x * 4);
}

TEST(LinearStretchTest, BandByBandGivesWhatSdlsStretchGivesWhole) {
    // SDL's own stretch is the reference the composed pictures looked like before they were made in bands.
    if (!SDL_HasSSE2()) GTEST_SKIP() << "the match is to SDL's x86 filter";
    struct Case {
        SDL_Rect from;
        SDL_Rect to;
    };
    const Case cases[] = {
        {{0, 0, 7, 5}, {0, 0, 40, 23}},      // enlarged, with edge pixels past the samples
        {{3, 2, 30, 20}, {5, 4, 17, 9}},     // shrunk, from inside the source onto an offset
        {{0, 0, 2, 64}, {0, 0, 90, 64}},     // stretched one way only
        {{10, 10, 12, 12}, {1, 0, 12, 12}},  // copied at its size
    };
    const SurfacePtr source = Pattern(48, 64);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.w << "x" << c.from.h << " onto " << c.to.w << "x" << c.to.h);
        const int w = c.to.x + c.to.w, h = c.to.y + c.to.h;
        const SurfacePtr whole = MakeSurface(w, h);
        SDL_Rect from = c.from, to = c.to;
        ASSERT_EQ(SDL_SoftStretchLinear(source.get(), &from, whole.get(), &to), 0) << SDL_GetError();
        for (int bandRows : {1, 3, 7}) {
            for (int top = 0; top < h; top += bandRows) {
                const SurfacePtr band = MakeSurface(w, std::min(bandRows, h - top));
                LinearStretch::Rows(*source, c.from, *band, top, c.to);
                for (int y = 0; y < band->h; ++y)
                    for (int x = 0; x < w; ++x)
                        ASSERT_EQ(PixelOf(*band, x, y), PixelOf(*whole, x, top + y))
                            << "at " << x << "," << top + y << " in bands of " << bandRows;
            }
        }
    }
}

TEST(LinearStretchTest, ASourceRectangleOutsideTheSourceDrawsNothing) {
    const SurfacePtr source = Pattern(8, 8);
    const SurfacePtr band = MakeSurface(16, 16);
    LinearStretch::Rows(*source, {4, 0, 8, 8}, *band, 0, {0, 0, 16, 16});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(PixelOf(*band, x, y), 0u);
}

}  // namespace
}  // namespace engine
