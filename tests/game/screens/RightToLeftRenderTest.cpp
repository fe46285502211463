// Draws fixed Kurdish and Arabic lines with the shipped font on the CPU and reads the pixels: the letters of
// a word must be joined into one shape (not standing apart in their isolated forms), and the first word in
// reading order must be drawn on the right.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/text/Utf8.h"
#include "game/screens/LocalizationSetup.h"

namespace game {
namespace {

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Shape {
    int minX = 1 << 30, maxX = -1;
    int pixels = 0;
    int width() const { return maxX - minX + 1; }
    int centre() const { return (minX + maxX) / 2; }
};

struct Ink {
    std::vector<Shape> shapes;  // connected ink (8-neighbourhood), left to right
    int minX = 1 << 30, maxX = -1;
    int width() const { return maxX - minX + 1; }
    const Shape& widest() const {
        return *std::max_element(shapes.begin(), shapes.end(),
                                 [](const Shape& a, const Shape& b) { return a.width() < b.width(); });
    }
};

// The drawn shapes of a line: the font draws it left to right as given, with no shaping of its own.
Ink Draw(TTF_Font* font, const std::string& utf8) {
    Ink ink;
    SurfacePtr drawn(TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}),
                     &SDL_FreeSurface);
    if (!drawn) {
        ADD_FAILURE() << TTF_GetError();
        return ink;
    }
    SurfacePtr surface(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    const int w = surface->w, h = surface->h;
    std::vector<uint8_t> solid(static_cast<size_t>(w * h));
    const auto* bytes = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            solid[static_cast<size_t>(y * w + x)] = bytes[y * surface->pitch + x * 4 + 3] > 96;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (!solid[static_cast<size_t>(start)]) continue;
        Shape shape;
        solid[static_cast<size_t>(start)] = 0;
        stack.assign(1, start);
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % w, y = at / w;
            shape.minX = std::min(shape.minX, x);
            shape.maxX = std::max(shape.maxX, x);
            ++shape.pixels;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || !solid[static_cast<size_t>(ny * w + nx)])
                        continue;
                    solid[static_cast<size_t>(ny * w + nx)] = 0;
                    stack.push_back(ny * w + nx);
                }
        }
        if (shape.pixels < 12) continue;  // anti-aliasing specks
        ink.minX = std::min(ink.minX, shape.minX);
        ink.maxX = std::max(ink.maxX, shape.maxX);
        ink.shapes.push_back(shape);
    }
    std::sort(ink.shapes.begin(), ink.shapes.end(),
              [](const Shape& a, const Shape& b) { return a.minX < b.minX; });
    return ink;
}

class RightToLeftRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    }
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(
            LocalizationSetup::Load(localization, (std::string(ZV_ASSET_DIR) + "/localization"), &error))
            << error;
        const std::string path = std::string(ZV_ASSET_DIR) + "/fonts/ZimbrelSans.ttf";
        font.reset(TTF_OpenFont(path.c_str(), 64));
        ASSERT_TRUE(font) << TTF_GetError();
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        TTF_SetFontDirection(font.get(), TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font.get(), "Zyyy");
    }
    engine::Localization localization;
    FontPtr font{nullptr, &TTF_CloseFont};
};

TEST_F(RightToLeftRender, WordsAreJoinedAndReadFromTheRight) {
    struct Case {
        const char* language;
        std::string word;      // logical order; dotless letters that all join
        std::string isolated;  // the same letters in their isolated forms, drawn as given
        std::string shortWord;
    };
    const std::vector<Case> cases = {
        // seen, lam with small v (a Kurdish private-use form when joined), meem
        {"Kurdish", "\u0633\u06B5\u0645", "\uFEE1\u06B5\uFEB1", "\u0644"},
        // meem, seen, lam, meem
        {"Arabic", "\u0645\u0633\u0644\u0645", "\uFEE1\uFEDD\uFEB1\uFEE1", "\u0644\u0645"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(localization.SetCurrentLanguage(c.language));

        const Ink joined = Draw(font.get(), localization.FixForDisplay(c.word));
        ASSERT_FALSE(joined.shapes.empty());
        EXPECT_GE(joined.widest().width(), joined.width() * 9 / 10) << "the letters stand apart";
        const Ink apart = Draw(font.get(), c.isolated);
        ASSERT_FALSE(apart.shapes.empty());
        EXPECT_LT(apart.widest().width(), apart.width() * 6 / 10) << "isolated forms should stand apart";

        // The long word comes first in reading order, so it is drawn on the right of the short one.
        const Ink line = Draw(font.get(), localization.FixForDisplay(c.word + " " + c.shortWord));
        ASSERT_GE(line.shapes.size(), 2u);
        EXPECT_GT(line.widest().centre(), (line.minX + line.maxX) / 2);
    }
}

}  // namespace
}  // namespace game
