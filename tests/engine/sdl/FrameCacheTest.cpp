#include <gtest/gtest.h>

#include <vector>

#include "BackendFixture.h"
#include "engine/sdl/FrameCache.h"

namespace engine {
namespace {

constexpr int kW = 160, kH = 90;
constexpr SDL_Color kClear{20, 15, 12, 255};
// The kept picture is the calls drawn into a texture and copied unblended: the same pixels, exactly.
constexpr int kRounding = 0;

// One draw call of a test scene.
struct Call {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    const SDL_Rect* clip = nullptr;
};

void AddRect(Call& c, float x0, float y0, float x1, float y1, SDL_Color color) {
    const int base = static_cast<int>(c.vertices.size());
    c.vertices.push_back({{x0, y0}, color, {0, 0}});
    c.vertices.push_back({{x0, y1}, color, {0, 1}});
    c.vertices.push_back({{x1, y1}, color, {1, 1}});
    c.vertices.push_back({{x1, y0}, color, {1, 0}});
    for (int i : {0, 1, 2, 0, 2, 3}) c.indices.push_back(base + i);
}

// Draws into targets of the screen's size on SDL's software renderer, where a texture target blends
// like any other, so the cached picture can be held against the one drawn call by call.
class FrameCacheTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        if (IsSkipped()) return;
        r_ = backend_->window().renderer();
        for (SDL_Texture*& t : screens_)
            t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
        // A picture with see-through and solid texels, to be blended.
        picture_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
        std::vector<Uint32> texels(16);
        for (int i = 0; i < 16; ++i)
            texels[static_cast<size_t>(i)] = (static_cast<Uint32>(i * 16) << 24) | 0x40C0FFu;
        SDL_UpdateTexture(picture_, nullptr, texels.data(), 16);
        SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
    }
    void TearDown() override {
        for (SDL_Texture* t : screens_)
            if (t) SDL_DestroyTexture(t);
        if (picture_) SDL_DestroyTexture(picture_);
        if (r_) SDL_SetRenderTarget(r_, nullptr);
    }

    // A backdrop, a vignette-like band of a thousand triangles, a clipped picture, and a small square
    // at `x` that the frames move.
    std::vector<Call> Scene(float x) const {
        std::vector<Call> calls(4);
        AddRect(calls[0], 0, 0, kW, kH, {90, 60, 30, 255});
        calls[0].blend = SDL_BLENDMODE_NONE;
        for (int i = 0; i < 500; ++i) {
            const float y = static_cast<float>(i % kH), x0 = static_cast<float>(i / kH * 20);
            AddRect(calls[1], x0, y, x0 + 20, y + 1, {0, 0, 0, static_cast<Uint8>(i % 200)});
        }
        calls[2].texture = picture_;
        AddRect(calls[2], 30, 10, 130, 80, {255, 255, 255, 255});
        calls[2].clip = &clip_;
        AddRect(calls[3], x, 40, x + 12, 52, {255, 240, 200, 180});
        return calls;
    }

    // Draws the calls through the cache on screen 0 and straight on screen 1; the largest difference of
    // a colour channel between the two. Screen 0 holds stale pixels first (what a target held before is
    // no part of the frame), or, with `screenShowsLast`, the last frame's picture, as a window would.
    int DrawBoth(FrameCache& cache, const std::vector<Call>& calls, bool screenShowsLast = false) {
        SDL_SetRenderTarget(r_, screens_[0]);
        if (!screenShowsLast) {
            SDL_SetRenderDrawColor(r_, 255, 0, 255, 255);
            SDL_RenderClear(r_);
        }
        SDL_SetRenderDrawColor(r_, kClear.r, kClear.g, kClear.b, kClear.a);
        cache.Begin(kW, kH, kClear);
        for (const Call& c : calls) {
            cache.SetClip(c.clip);
            cache.Add(c.texture, c.blend, c.vertices.data(), static_cast<int>(c.vertices.size()),
                      c.indices.data(), static_cast<int>(c.indices.size()));
        }
        drawn_ = cache.End(screenShowsLast);
        SDL_SetRenderTarget(r_, screens_[1]);
        SDL_SetRenderDrawColor(r_, kClear.r, kClear.g, kClear.b, kClear.a);
        SDL_RenderClear(r_);
        for (const Call& c : calls) {
            SDL_RenderSetClipRect(r_, c.clip);
            if (c.texture) SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_SetRenderDrawBlendMode(r_, c.blend);
            SDL_RenderGeometry(r_, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                               c.indices.data(), static_cast<int>(c.indices.size()));
        }
        SDL_RenderSetClipRect(r_, nullptr);
        std::vector<Uint32> pixels[2];
        for (int i = 0; i < 2; ++i) {
            pixels[i].resize(kW * kH);
            SDL_SetRenderTarget(r_, screens_[i]);
            SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels[i].data(), kW * 4);
        }
        SDL_SetRenderTarget(r_, nullptr);
        int most = 0;
        for (size_t i = 0; i < pixels[0].size(); ++i)
            for (int shift : {0, 8, 16}) {
                const int a = static_cast<int>((pixels[0][i] >> shift) & 0xFF),
                          b = static_cast<int>((pixels[1][i] >> shift) & 0xFF);
                most = std::max(most, std::abs(a - b));
            }
        return most;
    }

    SDL_Renderer* r_ = nullptr;
    bool drawn_ = false;  // what the cache's End said
    SDL_Texture* screens_[2] = {nullptr, nullptr};
    SDL_Texture* picture_ = nullptr;
    SDL_Rect clip_{40, 20, 60, 40};
};

TEST_F(FrameCacheTest, RedrawsOnlyWhatChangedAndGivesThePictureOfEveryCall) {
    FrameCache cache(r_);
    const int64_t screen = kW * kH;
    struct Step {
        float x;  // where the small square is
        bool kept;
        int64_t redrawnAtMost;
    };
    const Step steps[] = {
        {10, false, screen},                            // the first frame is drawn straight
        {10, true, screen},                             // held still: drawn whole into the kept picture
        {10, true, 0},                                  // nothing changed: nothing redrawn
        {14, true, 16 * 12},                            // the square moved 4 pixels: only where it was and is
        {14, true, 0},       {150, true, 2 * 12 * 12},  // jumped: both places, apart
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "square at " << s.x);
        EXPECT_LE(DrawBoth(cache, Scene(s.x)), kRounding);
        EXPECT_EQ(cache.kept(), s.kept);
        EXPECT_LE(cache.redrawnPixels(), s.redrawnAtMost);
    }
    // A changed band, another picture and a lost renderer each still give the right picture.
    std::vector<Call> calls = Scene(150);
    calls[1].vertices[7].color.a = 255;
    EXPECT_LE(DrawBoth(cache, calls), kRounding);
    EXPECT_LE(DrawBoth(cache, calls), kRounding);
    SDL_Texture* other = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    std::vector<Uint32> white(16, 0xFFFFFFFFu);
    SDL_UpdateTexture(other, nullptr, white.data(), 16);
    calls[2].texture = other;
    EXPECT_LE(DrawBoth(cache, calls), kRounding);
    cache.Forget();
    EXPECT_LE(DrawBoth(cache, calls), kRounding);
    EXPECT_FALSE(cache.kept());
    SDL_DestroyTexture(other);
}

TEST_F(FrameCacheTest, AFrameTheScreenStillShowsIsNotDrawnAgain) {
    FrameCache cache(r_);
    struct Step {
        float x;  // where the small square is
        bool screenShowsLast;
        bool drawn;
    };
    const Step steps[] = {
        {10, true, true},                      // the first frame: nothing to compare with
        {10, true, false},                     // the same frame, still on screen
        {10, true, false}, {10, false, true},  // the same, but the screen lost it (exposed, resized)
        {14, true, true},                      // the square moved
        {14, true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "square at " << s.x << ", shown " << s.screenShowsLast);
        EXPECT_LE(DrawBoth(cache, Scene(s.x), s.screenShowsLast), kRounding);
        EXPECT_EQ(drawn_, s.drawn);
    }
}

TEST_F(FrameCacheTest, MostOfTheScreenChangingIsDrawnStraight) {
    FrameCache cache(r_);
    for (int frame = 0; frame < 4; ++frame) {
        std::vector<Call> calls = Scene(10);
        calls[0].vertices[0].color.r = static_cast<Uint8>(frame);  // the backdrop changes every frame
        EXPECT_LE(DrawBoth(cache, calls), kRounding);
        EXPECT_FALSE(cache.kept());
        // An opaque page of two pieces over the whole screen, moving: what lies under it is not drawn,
        // what lies over it is.
        Call page;
        page.blend = SDL_BLENDMODE_NONE;
        const float split = static_cast<float>(20 + frame);
        AddRect(page, 0, 0, split, kH, {200, 100, 50, 255});
        AddRect(page, split, 0, kW, kH, {50, 100, 200, 255});
        calls.insert(calls.begin() + 3, page);
        EXPECT_LE(DrawBoth(cache, calls), kRounding);
    }
}

}  // namespace
}  // namespace engine
