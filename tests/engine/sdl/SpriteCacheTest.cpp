#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <utility>
#include <vector>

#include "BackendFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/sdl/SpriteCache.h"

namespace engine {
namespace {

class SpriteCacheTest : public BackendFixture {};

TEST_F(SpriteCacheTest, MissingSpriteDrawsAPlaceholderAndWarnsOnceByName) {
    LogCapture log;
    SpriteCache& cache = backend_->sprites();
    const SpriteTexture first = cache.Get("ui/no_such_thing", 100, 100);
    const SpriteTexture again = cache.Get("ui/no_such_thing", 300, 300);
    EXPECT_TRUE(first.placeholder);
    EXPECT_NE(first.texture, nullptr);
    EXPECT_EQ(first.texture, again.texture);
    EXPECT_EQ(cache.Find("ui/no_such_thing")->width, 64);
    ASSERT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Texts(LogLevel::Warning)[0].find("\"ui/no_such_thing\""), std::string::npos);
}

TEST_F(SpriteCacheTest, RasterisesAtTheDrawnWholePixelSizeAndReusesIt) {
    SpriteCache& cache = backend_->sprites();
    const Sprite* wide = cache.Find("ui/wide");
    EXPECT_EQ(wide->width, 200);
    EXPECT_EQ(wide->height, 100);
    struct Case {
        float w, h;
        int width, height;
    };
    // Rounded to whole pixels; a stretched draw is rasterised stretched, filling its whole texture.
    const Case cases[] = {{50.4f, 25.2f, 50, 25}, {400, 200, 400, 200}, {99.6f, 100.2f, 100, 100}};
    for (const Case& c : cases) {
        const SpriteTexture t = cache.Get("ui/wide", c.w, c.h);
        EXPECT_FALSE(t.placeholder);
        EXPECT_EQ(t.width, c.width) << c.w;
        EXPECT_EQ(t.height, c.height) << c.h;
        EXPECT_TRUE(t.opaque) << c.w;
        const uint64_t made = cache.texturesCreated();
        EXPECT_EQ(cache.Get("ui/wide", c.w, c.h).texture, t.texture);
        EXPECT_EQ(cache.texturesCreated(), made);
    }
}

// The pixels of `texture` copied to the top-left of the window, as the window shows them.
std::vector<uint32_t> Shown(SDL_Renderer* r, SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const SDL_Rect at{0, 0, tw, th};
    SDL_RenderCopy(r, texture, nullptr, &at);
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4);
    return pixels;
}

TEST_F(SpriteCacheTest, ALargePictureRasterisedInBandsMatchesItRasterisedWhole) {
    // A disc and a diagonal crossing every band edge, in two files of the same content.
    for (const char* id : {"ui/disc_whole", "ui/disc_bands"})
        std::ofstream(folder_ / "sprites" / (std::string(id) + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
            << R"(<circle cx="30" cy="30" r="28" fill="#3366cc"/><path d="M0 0 L100 37" stroke="#cc3300")"
            << R"( stroke-width="3"/></svg>)";
    SpriteCache& cache = backend_->sprites();
    const SpriteTexture whole = cache.Get("ui/disc_whole", 1024, 1024);
    SpriteRequest requests[2];
    requests[0].id = "ui/disc_bands";
    requests[1].id = "ui/white";
    for (SpriteRequest& r : requests) r.pixelWidth = r.pixelHeight = 1024;
    cache.Prefetch(requests);
    const uint64_t made = cache.texturesCreated();
    const SpriteTexture bands = cache.Get("ui/disc_bands", 1024, 1024);
    EXPECT_EQ(cache.texturesCreated(), made);  // the prefetch made it
    ASSERT_EQ(bands.width, 1024);
    ASSERT_EQ(bands.height, 1024);
    SDL_Renderer* r = backend_->window().renderer();
    const std::vector<uint32_t> a = Shown(r, whole.texture), b = Shown(r, bands.texture);
    // The same picture: at a seam the rasteriser may shade an edge pixel a few steps (of 255) apart.
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(worst, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                             static_cast<int>((b[i] >> shift) & 0xFF)));
    EXPECT_LE(worst, 6);
}

TEST_F(SpriteCacheTest, OnlyThePartOnScreenIsRasterisedUntilThatPartMoves) {
    std::ofstream(folder_ / "sprites" / "ui/cover.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
        << R"(<circle cx="40" cy="30" r="28" fill="#3366cc"/><path d="M0 0 L100 67" stroke="#cc3300")"
        << R"( stroke-width="3"/></svg>)";
    std::ofstream(folder_ / "sprites" / "ui/cover_whole.svg")
        << std::ifstream(folder_ / "sprites" / "ui/cover.svg").rdbuf();
    SpriteCache& cache = backend_->sprites();
    SpriteRequest request;
    request.id = "ui/cover";
    request.pixelWidth = request.pixelHeight = 1000;
    request.visibleX = 250;
    request.visibleY = 400;
    request.visibleWidth = 300;
    request.visibleHeight = 150;
    const SpriteTexture part = cache.Get(request);
    EXPECT_TRUE(part.part);
    EXPECT_EQ(part.partX, 250);
    EXPECT_EQ(part.partY, 400);
    ASSERT_EQ(part.width, 300);
    ASSERT_EQ(part.height, 150);
    // Its pixels are those of the whole picture (the same file under another id) at the same place: an
    // edge pixel may be shaded a little apart (as between bands), but a picture off by a pixel is far off.
    const SpriteTexture reference = cache.Get("ui/cover_whole", 1000, 1000);
    SDL_Renderer* r = backend_->window().renderer();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    ASSERT_GE(w, 300);
    ASSERT_GE(h, 150);
    std::vector<uint32_t> whole(static_cast<size_t>(w) * static_cast<size_t>(h));
    const std::vector<uint32_t> shown = Shown(r, part.texture);
    SDL_RenderClear(r);
    const SDL_Rect from{250, 400, 300, 150}, to{0, 0, 300, 150};
    SDL_RenderCopy(r, reference.texture, &from, &to);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, whole.data(), w * 4);
    auto mismatch = [&](int dx, int dy) {
        long sum = 0;
        for (int y = 2; y < 148; ++y)
            for (int x = 2; x < 298; ++x) {
                const uint32_t p = whole[static_cast<size_t>((y + dy) * w + x + dx)],
                               q = shown[static_cast<size_t>(y * w + x)];
                for (int shift = 0; shift < 32; shift += 8)
                    sum += std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                    static_cast<int>((q >> shift) & 0xFF));
            }
        return sum;
    };
    const long aligned = mismatch(0, 0);
    EXPECT_LT(aligned, 300 * 150 / 4);  // a quarter of a step per pixel on average
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        EXPECT_GT(mismatch(dx, dy), 3 * aligned) << dx << "," << dy;
    EXPECT_EQ(cache.Get(request).texture, part.texture);
    // Another part of the same size: the part moves, so the whole picture is made and serves every part.
    request.visibleX = 260;
    const SpriteTexture moved = cache.Get(request);
    EXPECT_FALSE(moved.part);
    EXPECT_EQ(moved.width, 1000);
    request.visibleX = 250;
    EXPECT_EQ(cache.Get(request).texture, moved.texture);
}

TEST_F(SpriteCacheTest, SlicedPictureIsComposedAtTheDrawnSize) {
    SpriteCache& cache = backend_->sprites();
    SpriteRequest request;
    request.id = "ui/red";
    request.pixelWidth = 300;
    request.pixelHeight = 90;
    request.sliceScale = 1.5f;
    request.border = {10, 10, 10, 10};
    const SpriteTexture t = cache.Get(request);
    EXPECT_EQ(t.width, 300);
    EXPECT_EQ(t.height, 90);
    EXPECT_TRUE(t.opaque);  // the nine parts cover it edge to edge
    EXPECT_NE(t.texture, cache.Get("ui/red", 300, 90).texture);
}

TEST_F(SpriteCacheTest, MemoryStaysWithinTheBudgetAndOldSizesGoAfterAResize) {
    SpriteCache& cache = backend_->sprites();
    cache.Clear();
    const size_t budget = 4 * 64 * 64 * 4;
    cache.SetBudget(budget);
    // A new size every frame (a window being dragged larger): never more than the budget past a frame.
    for (int frame = 0; frame < 40; ++frame) {
        cache.BeginFrame();
        const SpriteTexture now = cache.Get("ui/red", 40.0f + static_cast<float>(frame), 40);
        cache.Get("ui/white", 32, 32);
        cache.Trim();
        EXPECT_LE(cache.bytesHeld(), budget) << frame;
        EXPECT_EQ(cache.Get("ui/red", 40.0f + static_cast<float>(frame), 40).texture, now.texture);
    }
    // Settled at one size: the sizes drawn before it go once they have not been drawn for a while.
    cache.SetBudget(size_t{64} << 20);
    for (int frame = 0; frame < 300; ++frame) {
        cache.BeginFrame();
        cache.Get("ui/red", 128, 128);
        cache.Trim();
    }
    EXPECT_EQ(cache.bytesHeld(), size_t{128} * 128 * 4 + size_t{32} * 32 * 4);
}

TEST_F(SpriteCacheTest, AnAnimatedSizeIsRasterisedOnlyEveryFewFrames) {
    SpriteCache& cache = backend_->sprites();
    cache.Clear();
    cache.SetBudget(size_t{64} << 20);
    const uint64_t made = cache.texturesCreated();
    for (int frame = 0; frame < 24; ++frame) {
        cache.BeginFrame();
        const SpriteTexture t = cache.Get("ui/white", 32.0f + static_cast<float>(frame), 32);
        EXPECT_NE(t.texture, nullptr);
        cache.Trim();
    }
    EXPECT_LE(cache.texturesCreated() - made, 3u);
    // Once the size holds still it gets its own texture.
    for (int frame = 0; frame < 10; ++frame) {
        cache.BeginFrame();
        cache.Get("ui/white", 80, 32);
    }
    EXPECT_EQ(cache.Get("ui/white", 80, 32).width, 80);
}

TEST_F(SpriteCacheTest, VariantsAreCachedPerQuantisedSetting) {
    SpriteCache& cache = backend_->sprites();
    SpriteVariant grey{SpriteLook::Recolored, 1, 1, Color::white()};
    const SpriteTexture a = cache.Get("ui/red", 64, 64, grey);
    grey.luminosity = 0.999f;  // rounds to the same step
    const SpriteTexture b = cache.Get("ui/red", 64, 64, grey);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_NE(a.texture, cache.Get("ui/red", 64, 64).texture);
    const SpriteTexture outline = cache.Get("ui/red", 64, 64, {SpriteLook::Outline});
    EXPECT_GT(outline.pad, 0);
    EXPECT_EQ(outline.width, a.width + 2 * outline.pad);
}

}  // namespace
}  // namespace engine
