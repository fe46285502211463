#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "BackendFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Files.h"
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

TEST_F(SpriteCacheTest, ALargePictureRasterisedInBandsMatchesItRasterisedWhole) {
    // A disc and a diagonal crossing every band edge, in two files of the same content. The rasteriser
    // steps an edge down in fixed point from where it starts, so a long slanted edge may drift by a sixth
    // of a pixel from the same edge begun at a band's top; this slope (2.5 pixels across a pixel down) is
    // stepped exactly.
    for (const char* id : {"ui/disc_whole", "ui/disc_bands"})
        std::ofstream(folder_ / "sprites" / (std::string(id) + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
            << R"(<circle cx="30" cy="30" r="28" fill="#3366cc"/><path d="M0 0 L100 40" stroke="#cc3300")"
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
    const std::vector<uint32_t> a = Shown(whole.texture), b = Shown(bands.texture);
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
    const std::vector<uint32_t> shown = Shown(part.texture);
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
    // Another part of the same size, a frame later: the part moves, so the whole picture is made, serves
    // every part and replaces the part held.
    cache.BeginFrame();
    const size_t held = cache.bytesHeld();
    request.visibleX = 260;
    const SpriteTexture moved = cache.Get(request);
    EXPECT_FALSE(moved.part);
    EXPECT_EQ(moved.width, 1000);
    EXPECT_EQ(cache.bytesHeld(), held - size_t{300} * 150 * 4 + size_t{1000} * 1000 * 4);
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

TEST_F(SpriteCacheTest, ALargeSlicedPictureComposedInBandsMatchesItComposedWhole) {
    // A rim and a gradient, so every one of the nine parts shows, and a dot in the middle, so it is held
    // whole; two files of the same content.
    for (const char* id : {"ui/frame_whole", "ui/frame_bands"})
        std::ofstream(folder_ / "sprites" / (std::string(id) + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="80" viewBox="0 0 100 80">)"
            << R"(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fdf4e2"/>)"
            << R"(<stop offset="1" stop-color="#8a5f14"/></linearGradient></defs><rect x="3" y="3" width="94")"
            << R"svg( height="74" rx="14" fill="url(#g)" stroke="#2a170c" stroke-width="4"/>)svg"
            << R"svg(<circle cx="50" cy="40" r="5" fill="#2a170c"/></svg>)svg";
    auto sliced = [](const char* id) {
        SpriteRequest r;
        r.id = id;
        r.pixelWidth = 1100;
        r.pixelHeight = 700;
        r.sliceScale = 1.25f;
        r.border = {20, 20, 20, 20};
        return r;
    };
    SpriteCache& cache = backend_->sprites();
    const SpriteTexture whole = cache.Get(sliced("ui/frame_whole"));
    SpriteRequest requests[2] = {sliced("ui/frame_bands"), {}};
    requests[1].id = "ui/white";
    requests[1].pixelWidth = requests[1].pixelHeight = 64;
    cache.Prefetch(requests);
    const uint64_t made = cache.texturesCreated();
    const SpriteTexture bands = cache.Get(sliced("ui/frame_bands"));
    EXPECT_EQ(cache.texturesCreated(), made);  // the prefetch made it
    ASSERT_EQ(bands.width, 1100);
    ASSERT_EQ(bands.height, 700);
    EXPECT_EQ(Shown(whole.texture), Shown(bands.texture));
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

TEST_F(SpriteCacheTest, ANewScreensPicturesMakeRoomBeforeComingInButNotFromWhatTheFrameDraws) {
    SpriteCache& cache = backend_->sprites();
    cache.Clear();
    cache.SetBudget(size_t{3} * 64 * 64 * 4);
    cache.BeginFrame();
    const SpriteTexture kept = cache.Get("ui/white", 64, 64);
    cache.Get("ui/red", 64, 64);  // the last screen's, not drawn since
    for (int frame = 0; frame < 10; ++frame) {
        cache.BeginFrame();
        cache.Get("ui/white", 64, 64);
        cache.Trim();
    }
    cache.BeginFrame();
    auto drawn = [](std::string_view id, float w, float h) {
        SpriteRequest r;
        r.id = id;
        r.pixelWidth = w;
        r.pixelHeight = h;
        return r;
    };
    const SpriteRequest screen[] = {drawn("ui/white", 64, 64), drawn("ui/wide", 128, 64),
                                    drawn("ui/wide", 64, 32)};
    cache.Prefetch(screen);
    // The red one went before the new ones came in; the white one, drawn again, stays.
    EXPECT_EQ(cache.bytesHeld(), size_t{64} * 64 * 4 + size_t{128} * 64 * 4 + size_t{64} * 32 * 4);
    const uint64_t made = cache.texturesCreated();
    EXPECT_EQ(cache.Get("ui/white", 64, 64).texture, kept.texture);
    EXPECT_EQ(cache.texturesCreated(), made);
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
    // A size that keeps swaying a little (a customer breathing) is drawn from the picture it has.
    const uint64_t settled = cache.texturesCreated();
    for (int frame = 0; frame < 120; ++frame) {
        cache.BeginFrame();
        EXPECT_NE(cache.Get("ui/white", 80.0f + static_cast<float>(frame % 5 - 2), 32).texture, nullptr);
        cache.Trim();
    }
    EXPECT_EQ(cache.texturesCreated(), settled);
}

TEST_F(SpriteCacheTest, ASmallPictureSwayingByAPixelIsHeldAtOneSize) {
    SpriteCache& cache = backend_->sprites();
    cache.Clear();
    cache.SetBudget(0);  // whatever a frame does not draw would go
    // Ten frames a pixel taller, ten at its height, as edges that round apart do.
    auto sway = [&](std::string_view id, float side, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            cache.BeginFrame();
            const SpriteTexture t = cache.Get(id, side, side + static_cast<float>(frame / 10 % 2));
            EXPECT_NE(t.texture, nullptr);
            EXPECT_EQ(t.height, static_cast<int>(side)) << "frame " << frame;  // the size it first came at
            cache.Trim();
        }
    };
    const uint64_t made = cache.texturesCreated();
    sway("ui/white", 80, 140);
    EXPECT_EQ(cache.texturesCreated(), made + 1);
    EXPECT_EQ(cache.bytesHeld(), size_t{80} * 80 * 4);
    // A large picture is drawn at its own size once it holds still.
    cache.BeginFrame();
    cache.Get("ui/white", 400, 400);
    for (int frame = 0; frame < 20; ++frame) {
        cache.BeginFrame();
        cache.Get("ui/white", 400, 401);
        cache.Trim();
    }
    EXPECT_EQ(cache.Get("ui/white", 400, 401).height, 401);
    EXPECT_LE(cache.bytesHeld(), size_t{400} * 401 * 4);
}

TEST_F(SpriteCacheTest, APartSlidingByFractionsOfAPixelIsRasterisedOnceItRests) {
    // A layer wider than the screen, cut across, slides up: its snapped height is a row more or less from
    // frame to frame. The budget holds one of its sizes, as a screen's worth of pictures leaves room for.
    SpriteCache& cache = backend_->sprites();
    cache.Clear();
    cache.SetBudget(size_t{300} * 101 * 4);
    auto slice = [](int height) {
        SpriteRequest r;
        r.id = "ui/white";
        r.pixelWidth = 400;
        r.pixelHeight = static_cast<float>(height);
        r.visibleX = 50;
        r.visibleWidth = 300;
        r.visibleHeight = height;
        return r;
    };
    const uint64_t made = cache.texturesCreated();
    for (int frame = 0; frame < 40; ++frame) {
        cache.BeginFrame();
        const SpriteTexture t = cache.Get(slice(100 + frame % 2));
        EXPECT_TRUE(t.part);
        EXPECT_EQ(t.width, 300);
        EXPECT_EQ(t.height, 100);
        cache.Trim();
    }
    EXPECT_EQ(cache.texturesCreated() - made, 1u);
    // Drawn in the place of a part, it hides what lies under it only where it reaches as far.
    EXPECT_TRUE(cache.KnownOpaque(slice(99)));
    EXPECT_FALSE(cache.KnownOpaque(slice(101)));
    // At rest a row taller, it gets its own picture; three rows off is another picture at once.
    for (int frame = 0; frame < 10; ++frame) {
        cache.BeginFrame();
        cache.Get(slice(101));
    }
    EXPECT_EQ(cache.Get(slice(101)).height, 101);
    cache.BeginFrame();
    EXPECT_EQ(cache.Get(slice(97)).height, 97);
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

// A picture's first look is made from a source let go once it is made, and a picture first asked for in a
// look makes no plain texture; once the frame is drawn, a picture drawn only in its look (a locked card)
// holds the look alone, and makes its plain texture when asked, while one whose plain is drawn too (a
// shadow's picture) keeps it. A second look (a tween) makes the source again, and the source stays. What
// is to be drawn in a look is not rasterised ahead.
TEST_F(SpriteCacheTest, APictureDrawnInOneLookHoldsOnlyWhatItDraws) {
    SpriteCache cache(backend_->window().renderer(), folder_ / "sprites");
    constexpr size_t kOne = 64 * 64 * 4, kSmall = 48 * 48 * 4;
    const SpriteVariant grey{SpriteLook::Recolored, 1, 1, Color::white()};
    const SpriteVariant dim{SpriteLook::Recolored, 0.5f, 1, Color::white()};
    const SpriteVariant shadow{SpriteLook::Silhouette};

    SpriteRequest looks[2];
    for (SpriteRequest& r : looks) {
        r.id = &r == looks ? "ui/red" : "ui/wide";
        r.pixelWidth = r.pixelHeight = 64;
        r.inLook = true;
    }
    cache.Prefetch(looks);
    EXPECT_EQ(cache.texturesCreated(), 0u);

    const size_t before = cache.bytesHeld();
    cache.Get("ui/red", 64, 64, grey);
    EXPECT_EQ(cache.bytesHeld() - before, kOne);
    cache.Get("ui/red", 48, 48);  // another size, held plain
    cache.Get("ui/red", 48, 48, grey);
    EXPECT_EQ(cache.bytesHeld() - before, kOne + 2 * kSmall);  // its plain and look
    cache.Trim();
    EXPECT_EQ(cache.bytesHeld() - before, kOne + 2 * kSmall);
    const SpriteTexture plain = cache.Get("ui/red", 64, 64);
    ASSERT_NE(plain.texture, nullptr);
    EXPECT_EQ(cache.bytesHeld() - before, 2 * kOne + 2 * kSmall);
    EXPECT_EQ(Shown(plain.texture)[0], 0xFF0000FFu);  // RGBA32 red, opaque
    cache.Trim();
    EXPECT_EQ(cache.Get("ui/red", 64, 64).texture, plain.texture);

    const size_t kept = cache.bytesHeld();
    cache.Get("ui/white", 64, 64, shadow);  // a shadow is drawn before its picture
    cache.Get("ui/white", 64, 64);
    cache.Trim();
    EXPECT_EQ(cache.bytesHeld() - kept, 2 * kOne);
    const SpriteTexture shade = cache.Get("ui/white", 64, 64, shadow);
    EXPECT_NE(cache.Get("ui/white", 64, 64, grey).texture, nullptr);
    cache.Get("ui/white", 64, 64, dim);
    cache.Trim();
    EXPECT_EQ(cache.bytesHeld() - kept, 5 * kOne);  // plain, source and three looks
    EXPECT_EQ(cache.Get("ui/white", 64, 64, shadow).texture, shade.texture);
}

// A large sliced picture whose middle columns are alike in every row is held slim: the left and right parts
// and a few of the middle columns, texel for texel as the whole picture has them. A small one, one whose
// middle is not alike, and the looks (made from the whole picture) are held whole.
TEST_F(SpriteCacheTest, ALargeSlicedPictureWithAnEvenMiddleIsHeldSlimTexelForTexel) {
    WritePanel("ui/even_panel", false);
    WritePanel("ui/dotted_panel", true);
    SpriteCache cache(backend_->window().renderer(), folder_ / "sprites");
    SDL_Renderer* r = backend_->window().renderer();
    auto request = [](const char* id, float w, float h) {
        SpriteRequest q;
        q.id = id;
        q.pixelWidth = w;
        q.pixelHeight = h;
        q.sliceScale = 1;
        q.border = {20, 20, 20, 20};
        return q;
    };
    const SpriteVariant same{SpriteLook::Recolored, 1, 0, Color::white()};  // the whole picture's texels
    struct Case {
        const char* id;
        float w, h;
        SpriteVariant look;
        bool slim;
    };
    const Case cases[] = {{"ui/even_panel", 600, 300, {}, true},
                          {"ui/even_panel", 200, 100, {}, false},
                          {"ui/dotted_panel", 600, 300, {}, false},
                          {"ui/even_panel", 600, 300, same, false}};
    for (const Case& c : cases) {
        const SpriteTexture t = cache.Get(request(c.id, c.w, c.h), c.look);
        EXPECT_EQ(t.slim(), c.slim) << c.id << " " << c.w;
        EXPECT_EQ(t.width, c.slim ? 20 + t.slimMiddle + 20 : static_cast<int>(c.w)) << c.id << " " << c.w;
    }

    const SpriteTexture slim = cache.Get(request("ui/even_panel", 600, 300));
    const SpriteTexture whole = cache.Get(request("ui/even_panel", 600, 300), same);
    ASSERT_TRUE(slim.slim());
    EXPECT_EQ(slim.drawnWidth, 600);
    EXPECT_GT(slim.slimMiddle, 1);
    const std::vector<uint32_t> s = Shown(slim.texture), w = Shown(whole.texture);
    int w640 = 0, h360 = 0;
    SDL_GetRendererOutputSize(r, &w640, &h360);
    auto at = [&](const std::vector<uint32_t>& p, int x, int y) {
        return p[static_cast<size_t>(y) * w640 + x];
    };
    const int right = slim.width - 20;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 20; ++x) {
            ASSERT_EQ(at(s, x, y), at(w, x, y)) << x << "," << y;
            ASSERT_EQ(at(s, right + x, y), at(w, 580 + x, y)) << x << "," << y;
        }
        for (int x = 20; x < 580; ++x)
            ASSERT_EQ(at(s, 20 + (x - 20) % slim.slimMiddle, y), at(w, x, y)) << x << "," << y;
    }
}

// Caches of their own over the backend's renderer and sprites, sharing one disk cache folder per test, so
// a later cache is a later run of the game.
class SpriteDiskCacheTest : public BackendFixture {
protected:
    static constexpr float kWide = 800, kTall = 700;  // large enough to be kept, and cut into bands

    void SetUp() override {
        BackendFixture::SetUp();
        disk_ = folder_ / ("raster-cache-" + std::to_string(++runs_));
        WriteBig("#3366cc");
    }
    void TearDown() override { std::filesystem::remove_all(disk_); }

    static void WriteBig(const char* fill) {
        std::ofstream(folder_ / "sprites" / "ui/big.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
            << R"(<circle cx="30" cy="30" r="28" fill=")" << fill
            << R"("/><path d="M0 0 L100 37" stroke="#cc3300" stroke-width="3"/></svg>)";
    }
    std::unique_ptr<SpriteCache> Run() const {
        auto cache = std::make_unique<SpriteCache>(backend_->window().renderer(), folder_ / "sprites");
        cache->SetDiskCache(disk_);
        return cache;
    }
    // The big picture from `cache`, through the banded prefetch or drawn where it is met.
    static SpriteTexture Big(SpriteCache& cache, bool prefetch) {
        if (prefetch) {
            SpriteRequest requests[2];
            requests[0].id = "ui/big";
            requests[1].id = "ui/white";
            requests[0].pixelWidth = kWide;
            requests[0].pixelHeight = kTall;
            requests[1].pixelWidth = requests[1].pixelHeight = 100;  // small: not kept
            cache.Prefetch(requests);
        }
        return cache.Get("ui/big", kWide, kTall);
    }
    // Two windows' worth of the texture as the window shows them, covering all of it.
    std::vector<uint32_t> Pixels(SDL_Texture* texture) const {
        SDL_Renderer* r = backend_->window().renderer();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        std::vector<uint32_t> out;
        for (const SDL_Rect from : {SDL_Rect{0, 0, w, h}, SDL_Rect{static_cast<int>(kWide) - w,
                                                                   static_cast<int>(kTall) - h, w, h}}) {
            SDL_RenderClear(r);
            const SDL_Rect to{0, 0, w, h};
            SDL_RenderCopy(r, texture, &from, &to);
            std::vector<uint32_t> part(static_cast<size_t>(w) * static_cast<size_t>(h));
            SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, part.data(), w * 4);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    std::vector<std::filesystem::path> Files() const {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::exists(disk_))
            for (const auto& f : std::filesystem::directory_iterator(disk_)) files.push_back(f.path());
        return files;
    }

    std::filesystem::path disk_;
    static inline int runs_ = 0;
};

TEST_F(SpriteDiskCacheTest, APictureReadBackIsPixelIdenticalToItRasterised) {
    for (const bool prefetch : {false, true}) {
        std::filesystem::remove_all(disk_);
        auto first = Run();
        const std::vector<uint32_t> rasterised = Pixels(Big(*first, prefetch).texture);
        first.reset();  // waits for the write
        ASSERT_EQ(Files().size(), 1u) << prefetch;
        for (const bool readByPrefetch : {false, true}) {
            auto later = Run();
            const SpriteTexture read = Big(*later, readByPrefetch);
            EXPECT_EQ(later->picturesReadFromDisk(), 1u) << prefetch << readByPrefetch;
            EXPECT_EQ(read.width, kWide);
            EXPECT_EQ(read.height, kTall);
            EXPECT_TRUE(Pixels(read.texture) == rasterised) << prefetch << readByPrefetch;
        }
    }
    // Small pictures are not worth a file.
    auto small = Run();
    small->Get("ui/big", 300, 300);
    small.reset();
    EXPECT_EQ(Files().size(), 1u);
}

TEST_F(SpriteDiskCacheTest, APictureRasterisedInTheBackgroundIsTheOneRasterisedInPlace) {
    std::filesystem::remove_all(disk_);
    auto inPlace = Run();
    const std::vector<uint32_t> expected = Pixels(Big(*inPlace, true).texture);
    inPlace.reset();
    std::filesystem::remove_all(disk_);
    SpriteRequest request;
    request.id = "ui/big";
    request.pixelWidth = kWide;
    request.pixelHeight = kTall;
    auto background = Run();
    background->PrefetchInBackground({&request, 1});
    const SpriteTexture taken = background->Get("ui/big", kWide, kTall);  // waits for it
    EXPECT_EQ(background->picturesRasterised(), 1u);
    EXPECT_TRUE(Pixels(taken.texture) == expected);
    background.reset();
    EXPECT_EQ(Files().size(), 1u);  // kept on disk like any other
    // Found on disk, it is left to be read where it is drawn: nothing is rasterised.
    auto later = Run();
    later->PrefetchInBackground({&request, 1});
    EXPECT_TRUE(Pixels(later->Get("ui/big", kWide, kTall).texture) == expected);
    EXPECT_EQ(later->picturesRasterised(), 0u);
    EXPECT_EQ(later->picturesReadFromDisk(), 1u);
}

TEST_F(SpriteDiskCacheTest, APictureKeptOnDiskIsKnownOpaqueOrNotBeforeItIsRead) {
    // A later run knows from the file's header whether a picture hides what lies under it, so the first
    // frame that shows it need not read or rasterise what it covers; a plain opaque sky is known from its
    // text at once.
    const std::string head =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)";
    struct Case {
        const char* what;
        std::string svg;  // empty: a translucent picture
        bool opaque, knownFirst;
    };
    const Case cases[] = {
        {"translucent", "", false, false},
        {"opaque, said in a way its text is not read for",
         head + R"(<rect width="100" height="100" fill="#204060" opacity="1"/></svg>)", true, false},
        {"a plain opaque rectangle", head + R"(<rect width="100" height="100" fill="#204060"/></svg>)", true,
         true},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(disk_);
        if (c.svg.empty())
            WriteBig("#3366cc");
        else
            std::ofstream(folder_ / "sprites" / "ui/big.svg") << c.svg;
        SpriteRequest request;
        request.id = "ui/big";
        request.pixelWidth = kWide;
        request.pixelHeight = kTall;
        auto first = Run();
        EXPECT_EQ(first->KnownOpaque(request), c.knownFirst) << c.what;
        EXPECT_EQ(first->Get(request).opaque, c.opaque) << c.what;
        first.reset();
        auto later = Run();
        EXPECT_EQ(later->KnownOpaque(request), c.opaque) << c.what;
        EXPECT_EQ(later->picturesReadFromDisk(), 0u) << c.what;
    }
}

TEST_F(SpriteDiskCacheTest, ADamagedFileIsReportedDeletedAndMadeAgain) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    const Case cases[] = {
        {"truncated", [](std::string& b) { b.resize(b.size() / 2); }},
        {"shorter than its header", [](std::string& b) { b.resize(10); }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"longer", [](std::string& b) { b += "extra"; }},
        {"magic", [](std::string& b) { b[0] = 'X'; }},
        {"version", [](std::string& b) { b[8] ^= 0x40; }},
        {"key", [](std::string& b) { b[20] ^= 1; }},
        {"width", [](std::string& b) { b[52] ^= 1; }},
        {"payload length", [](std::string& b) { b[64] ^= 4; }},
    };
    auto first = Run();
    const std::vector<uint32_t> rasterised = Pixels(Big(*first, true).texture);
    first.reset();
    ASSERT_EQ(Files().size(), 1u);
    const std::filesystem::path file = Files()[0];
    const auto sound = engine::Files::ReadText(file);
    ASSERT_TRUE(sound);
    for (const Case& c : cases) {
        std::string bytes = *sound;
        c.damage(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        LogCapture log;
        auto later = Run();
        const SpriteTexture drawn = Big(*later, true);
        EXPECT_EQ(later->picturesReadFromDisk(), 0u) << c.what;
        EXPECT_TRUE(Pixels(drawn.texture) == rasterised) << c.what;
        later.reset();
        const auto warnings = log.Texts(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << c.what;
        EXPECT_NE(warnings[0].find(file.filename().string()), std::string::npos) << warnings[0];
        EXPECT_TRUE(engine::Files::ReadText(file) == sound) << c.what;  // written again, whole
    }
}

TEST_F(SpriteDiskCacheTest, AChangedSourceFileIsNotServedFromAnOldEntry) {
    auto first = Run();
    Big(*first, false);
    first.reset();
    WriteBig("#ffcc00");
    auto later = Run();
    const std::vector<uint32_t> shown = Pixels(Big(*later, false).texture);
    EXPECT_EQ(later->picturesReadFromDisk(), 0u);
    auto fresh = std::make_unique<SpriteCache>(backend_->window().renderer(), folder_ / "sprites");
    EXPECT_TRUE(shown == Pixels(Big(*fresh, false).texture));
}

}  // namespace
}  // namespace engine
