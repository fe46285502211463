#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "BackendFixture.h"
#include "engine/sdl/GlyphAtlas.h"

namespace engine {
namespace {

class GlyphAtlasTest : public BackendFixture {
protected:
    // The alpha of every texel of `page`, copied unblended into a target that keeps alpha.
    std::vector<uint8_t> PageAlpha(SDL_Texture* page, int width, int height) {
        SDL_Renderer* r = backend_->window().renderer();
        std::vector<uint32_t> texels(static_cast<size_t>(width) * height);
        SDL_Texture* target =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        SDL_SetRenderTarget(r, target);
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r, page, nullptr, nullptr);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, texels.data(), width * 4);
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(r, nullptr);
        SDL_DestroyTexture(target);
        std::vector<uint8_t> alpha(texels.size());
        for (size_t i = 0; i < texels.size(); ++i) alpha[i] = static_cast<uint8_t>(texels[i] >> 24);
        return alpha;
    }
};

// Glyphs of several sizes fill shelves of different heights, the largest too big for a shared page; each
// is there, keeps its own edges (cropped to ink, so every edge row and column has some) and sits in
// transparent texels, whatever its neighbours brought.
TEST_F(GlyphAtlasTest, EveryGlyphKeepsItsInkedEdgesInsideATransparentRing) {
    GlyphAtlas& atlas = backend_->glyphs();
    const std::string font = std::string(ZV_ASSET_DIR) + "/fonts/ZimbrelSans.ttf";
    std::vector<AtlasGlyph> glyphs;
    for (int size : {40, 13, 256, 64, 22})
        for (char32_t c : U"AgQjW|_.,Mi%@y")
            if (c != 0) glyphs.push_back(atlas.Glyph(font, FontStyle::Regular, size, c));
    std::map<SDL_Texture*, std::vector<uint8_t>> pages;
    for (const AtlasGlyph& g : glyphs) {
        ASSERT_FALSE(g.empty);
        auto& alpha = pages[g.page];
        if (alpha.empty()) alpha = PageAlpha(g.page, g.pageWidth, g.pageHeight);
        auto at = [&](int x, int y) { return alpha[static_cast<size_t>(y) * g.pageWidth + x]; };
        auto inkedRow = [&](int y) {
            for (int x = g.x; x < g.x + g.width; ++x)
                if (at(x, y)) return true;
            return false;
        };
        auto inkedColumn = [&](int x) {
            for (int y = g.y; y < g.y + g.height; ++y)
                if (at(x, y)) return true;
            return false;
        };
        EXPECT_TRUE(inkedRow(g.y) && inkedRow(g.y + g.height - 1)) << g.x << "," << g.y;
        EXPECT_TRUE(inkedColumn(g.x) && inkedColumn(g.x + g.width - 1)) << g.x << "," << g.y;
        auto ring = [&](int x, int y) {
            return x < 0 || y < 0 || x >= g.pageWidth || y >= g.pageHeight || at(x, y) == 0;
        };
        for (int x = g.x - 1; x <= g.x + g.width; ++x) {
            EXPECT_TRUE(ring(x, g.y - 1)) << x;
            EXPECT_TRUE(ring(x, g.y + g.height)) << x;
        }
        for (int y = g.y; y < g.y + g.height; ++y) {
            EXPECT_TRUE(ring(g.x - 1, y)) << y;
            EXPECT_TRUE(ring(g.x + g.width, y)) << y;
        }
    }
    EXPECT_FALSE(pages.empty());
}

// One open font serves every size: a glyph asked for between glyphs of other sizes comes out as it does
// from an atlas that only ever rendered its own size.
TEST_F(GlyphAtlasTest, AGlyphAskedBetweenOtherSizesHasItsOwnSize) {
    GlyphAtlas& atlas = backend_->glyphs();
    const std::string font = std::string(ZV_ASSET_DIR) + "/fonts/ZimbrelSans.ttf";
    for (int size : {13, 40, 64, 22}) atlas.Glyph(font, FontStyle::Bold, size, U'A');
    for (int size : {40, 13, 64, 22}) {
        SCOPED_TRACE(size);
        atlas.Glyph(font, FontStyle::Bold, size == 13 ? 64 : 13, U'B');  // the font now set to another size
        const AtlasGlyph mixed = atlas.Glyph(font, FontStyle::Bold, size, U'M');
        GlyphAtlas alone(backend_->window().renderer());
        const AtlasGlyph own = alone.Glyph(font, FontStyle::Bold, size, U'M');
        EXPECT_EQ(mixed.width, own.width);
        EXPECT_EQ(mixed.height, own.height);
        EXPECT_EQ(mixed.left, own.left);
        EXPECT_EQ(mixed.top, own.top);
    }
}

// Pages go with the screens that drew from them: one still drawn from stays with its glyphs where they
// were; once none of a page's glyphs is asked for a few seconds, it is dropped, and a glyph asked again
// later comes back on a new page.
TEST_F(GlyphAtlasTest, APageIsHeldWhileItsGlyphsAreDrawnAndDroppedOnceTheyAreNot) {
    GlyphAtlas atlas(backend_->window().renderer());
    const std::string font = std::string(ZV_ASSET_DIR) + "/fonts/ZimbrelSans.ttf";
    const AtlasGlyph a = atlas.Glyph(font, FontStyle::Regular, 30, U'A');
    ASSERT_FALSE(a.empty);
    auto frames = [&](int n, bool drawB) {
        for (int i = 0; i < n; ++i) {
            atlas.BeginFrame();
            if (drawB) atlas.Glyph(font, FontStyle::Regular, 30, U'B');
        }
    };
    frames(600, true);  // 'B' shares the page and keeps it
    EXPECT_EQ(atlas.pages(), 1u);
    const AtlasGlyph again = atlas.Glyph(font, FontStyle::Regular, 30, U'A');
    EXPECT_EQ(again.page, a.page);
    EXPECT_EQ(again.x, a.x);
    EXPECT_EQ(atlas.texturesCreated(), 1u);
    frames(600, false);
    EXPECT_EQ(atlas.pages(), 0u);
    const AtlasGlyph back = atlas.Glyph(font, FontStyle::Regular, 30, U'A');
    EXPECT_FALSE(back.empty);
    EXPECT_EQ(back.width, a.width);
    EXPECT_EQ(atlas.pages(), 1u);
    EXPECT_EQ(atlas.texturesCreated(), 2u);
}

}  // namespace
}  // namespace engine
