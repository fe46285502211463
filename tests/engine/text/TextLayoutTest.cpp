/*
 * Checks font loading and the layout of parsed text into lines and positioned glyphs, using a real
 * font. The fixture loads the font before each test, Lay runs a string through the parser and the
 * layout, and LineText and Width read the result back. Box sizes for wrapping are mostly derived
 * from measured widths rather than fixed numbers, so those tests do not depend on the font's exact
 * metrics. The later tests replace each line's text after breaking and check that style, sprites
 * and the visibility limit still follow the logical characters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// An absolute path: on a machine without this font, SetUp fails and reports the loader's error.
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The fatal assertion in SetUp skips the test body when loading fails, so the tests may
// dereference font without checking it.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        font = Font::Load(kFontPath, &error);
        ASSERT_NE(font, nullptr) << error;
    }

    TextLayoutResult Lay(const std::string& text, const TextLayoutSettings& settings) {
        ParsedText parsed;
        RichText::Parse(text, true, parsed);
        TextLayoutResult result;
        TextLayout::Layout(parsed, *font, settings, result);
        return result;
    }

    // Follows the line's glyph range in drawn order, which differs from logical order once a line
    // transform is set. Line breaks are dropped, so expected strings can leave them out.
    std::u32string LineText(const TextLayoutResult& r, size_t line) {
        std::u32string out;
        const LaidLine& l = r.lines[line];
        for (int32_t g = l.firstGlyph; g < l.firstGlyph + l.glyphCount; ++g) {
            const char32_t c = r.glyphs[static_cast<size_t>(g)].codePoint;
            if (c != U'\n') out.push_back(c);
        }
        return out;
    }

    // Wrapping is off, so the text is measured as one line whatever the box width.
    float Width(const std::string& text, float size) {
        TextLayoutSettings s;
        s.fontSize = size;
        s.wrap = false;
        return Lay(text, s).textWidth;
    }

    std::shared_ptr<Font> font;
};

TEST_F(TextLayoutTest, MissingFontFileIsAClearError) {
    std::string error;
    EXPECT_EQ(Font::Load("/no/such/font.ttf", &error), nullptr);
    EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos);
}

TEST_F(TextLayoutTest, OnePathIsOpenOnceWhileItsFontIsHeld) {
    EXPECT_EQ(Font::Load(kFontPath), font);
    // The temporary pointer from the comparison above is already gone, so the fixture holds the
    // last strong reference and the reset must close the font.
    const std::weak_ptr<Font> first = font;
    font.reset();
    EXPECT_TRUE(first.expired());  // the registry holds none itself
    font = Font::Load(kFontPath);
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->lineHeight(), 0);
}

TEST_F(TextLayoutTest, MeasuresScaleWithSize) {
    EXPECT_GT(font->ascent(), 0);
    EXPECT_LT(font->descent(), 0);
    EXPECT_GT(Width("Tea", 20), 0);
    // Widths scale linearly with size: going from 20 to 40 doubles them, apart from rounding.
    EXPECT_NEAR(Width("Tea", 40), 2 * Width("Tea", 20), 0.01f);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksOverlongWords) {
    TextLayoutSettings s;
    s.fontSize = 20;
    // One unit more than the wider of the two expected lines. The assertion below proves that a
    // third word does not fit, so the break has to fall after "tea".
    s.width = std::max(Width("black tea", 20), Width("with mint", 20)) + 1;
    s.height = 1000;
    ASSERT_GT(Width("black tea with", 20), s.width);
    const auto r = Lay("black tea with mint", s);
    ASSERT_EQ(r.lines.size(), 2u);
    // The space at the break stays at the end of the first line; it is neither dropped nor carried
    // to the next one.
    EXPECT_EQ(LineText(r, 0), U"black tea ");
    EXPECT_EQ(LineText(r, 1), U"with mint");
    for (const auto& line : r.lines) EXPECT_LE(line.width, s.width);
    // The y axis points up, so later lines have smaller baselines.
    EXPECT_LT(r.lines[1].baseline, r.lines[0].baseline);

    // Half a unit of slack holds six letters but not a seventh, so a word without spaces is cut
    // after "cardam".
    s.width = Width("cardam", 20) + 0.5f;
    const auto word = Lay("cardamom", s);
    ASSERT_EQ(word.lines.size(), 2u);
    EXPECT_EQ(LineText(word, 0), U"cardam");
    EXPECT_EQ(LineText(word, 1), U"om");

    s.wrap = false;
    EXPECT_EQ(Lay("black tea with mint", s).lines.size(), 1u);
    // Without wrapping only line feeds break: "a", an empty line, "b", and another empty line
    // after the final feed.
    EXPECT_EQ(Lay("a\n\nb\n", s).lines.size(), 4u);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    TextLayoutSettings s;
    s.fontSize = 20;
    s.width = 300;
    s.height = 200;
    struct Case {
        HorizontalAlignment h;
        VerticalAlignment v;
    };
    const float w = Width("Tea", 20);
    // Horizontal and vertical settings change together, so each value is covered once but not each
    // combination.
    for (auto c : {Case{HorizontalAlignment::Left, VerticalAlignment::Top},
                   Case{HorizontalAlignment::Center, VerticalAlignment::Middle},
                   Case{HorizontalAlignment::Right, VerticalAlignment::Bottom}}) {
        s.horizontal = c.h;
        s.vertical = c.v;
        const auto r = Lay("Tea", s);
        const float expectedX = c.h == HorizontalAlignment::Left     ? 0
                                : c.h == HorizontalAlignment::Center ? (300 - w) / 2
                                                                     : 300 - w;
        EXPECT_NEAR(r.glyphs[0].x, expectedX, 0.01f);
        // The ascent is relative to the font size, hence the factor 20. The box's top edge is y =
        // 0 and its bottom is -200, so the expected tops are zero or negative.
        const float top = r.lines[0].baseline + 20 * font->ascent();
        const float bottom = top - r.textHeight;
        const float expectedTop = c.v == VerticalAlignment::Top      ? 0
                                  : c.v == VerticalAlignment::Middle ? -(200 - r.textHeight) / 2
                                                                     : -(200 - r.textHeight);
        EXPECT_NEAR(top, expectedTop, 0.01f);
        EXPECT_LE(bottom, 0.01f);
    }
}

TEST_F(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits) {
    TextLayoutSettings s;
    s.autoSize = true;
    s.fontSizeMin = 10;
    s.fontSizeMax = 96;
    s.width = 400;
    s.height = 60;
    const auto r = Lay("Developer Cheats for the whole team", s);
    EXPECT_TRUE(r.fits);
    EXPECT_GT(r.fontSize, 10);
    EXPECT_LT(r.fontSize, 96);
    // Half a unit above the chosen size must already overflow, which limits how far below the true
    // maximum the search may stop.
    TextLayoutSettings bigger = s;
    bigger.autoSize = false;
    bigger.fontSize = r.fontSize + 0.5f;
    EXPECT_FALSE(Lay("Developer Cheats for the whole team", bigger).fits);

    TextLayoutSettings roomy = s;
    roomy.height = 500;
    EXPECT_FLOAT_EQ(Lay("Hi", roomy).fontSize, 96);  // room to spare: the maximum
    // A narrow, tall box: the largest size would split "Developer" in two, so a smaller one is taken.
    TextLayoutSettings narrow = s;
    narrow.width = 120;
    narrow.height = 1000;
    // At the chosen size each word has a line of its own, so two lines also show that neither word
    // was split.
    const auto column = Lay("Developer Cheats", narrow);
    EXPECT_FALSE(column.wordsBroken);
    EXPECT_EQ(column.lines.size(), 2u);
    EXPECT_LT(column.fontSize, 96);

    // No line of size 10 or more fits into a height of 2, which forces the fallback to the
    // minimum.
    s.height = 2;
    const auto tiny = Lay("Developer Cheats", s);
    EXPECT_FLOAT_EQ(tiny.fontSize, 10);  // nothing fits: the minimum, overflowing
    EXPECT_FALSE(tiny.fits);
}

TEST_F(TextLayoutTest, VisibleCharacterCountIgnoresTagsAndLimitHidesTheRest) {
    TextLayoutSettings s;
    s.fontSize = 20;
    s.width = 1000;
    s.height = 100;
    const auto all = Lay("<b>Hi</b> <color=red>you</color> <sprite name=\"Cash\">", s);
    // "Hi", a space, "you", another space and the sprite: 2 + 1 + 3 + 1 + 1 = 8. A sprite counts
    // as one character and tags count as none.
    EXPECT_EQ(all.characterCount, 8);
    EXPECT_EQ(all.visibleCharacterCount, 8);
    // Spaces use up the limit even though they are not drawn, so the fourth character is the "y".
    s.maxVisibleCharacters = 4;
    const auto some = Lay("<b>Hi</b> <color=red>you</color> <sprite name=\"Cash\">", s);
    EXPECT_EQ(some.visibleCharacterCount, 4);
    const long shown =
        std::count_if(some.glyphs.begin(), some.glyphs.end(), [](const LaidGlyph& g) { return g.visible; });
    EXPECT_EQ(shown, 3);  // "H", "i", "y": the space is never drawn
    EXPECT_EQ(some.glyphs.back().spriteIndex, 0);
    // Characters past the limit keep their glyph and are only marked invisible, so the layout does
    // not shift as the limit grows.
    EXPECT_FALSE(some.glyphs.back().visible);
}

TEST_F(TextLayoutTest, SpriteWidthFollowsItsAspect) {
    TextLayoutSettings s;
    s.fontSize = 20;
    s.wrap = false;
    // The aspect is looked up by sprite name. At equal size, aspect 2 must give twice the advance
    // of aspect 1, and the second sprite starts where the first one's advance ends.
    s.spriteAspect = [](const std::string& name) { return name == "Wide" ? 2.0f : 1.0f; };
    const auto r = Lay("<sprite name=Wide><sprite name=Other>", s);
    ASSERT_EQ(r.glyphs.size(), 2u);
    EXPECT_NEAR(r.glyphs[0].advance, 2 * r.glyphs[1].advance, 0.001f);
    EXPECT_NEAR(r.glyphs[1].x, r.glyphs[0].advance, 0.001f);
}

TEST_F(TextLayoutTest, LineTransformRunsPerLineAfterLogicalBreaking) {
    TextLayoutSettings s;
    s.fontSize = 20;
    s.width = Width("abc def", 20) + 1;
    s.height = 1000;
    // Fills in the text only and reports no sources. Since lines are broken first, "abc def "
    // turns into " fed cba"; reversing the whole text first would have put "ihg" on the first
    // line.
    s.lineTransform = [](const std::u32string& line, TransformedLine& out) {
        out.text.assign(line.rbegin(), line.rend());
    };
    const auto r = Lay("abc def ghi", s);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(LineText(r, 0), U" fed cba");
    EXPECT_EQ(LineText(r, 1), U"ihg");
    // BreakLines returns the logical lines, untouched by the transform that is still set in these
    // settings.
    EXPECT_EQ(TextLayout::BreakLines(
                  [] {
                      ParsedText p;
                      RichText::Parse("abc def ghi", true, p);
                      return p;
                  }(),
                  *font, s),
              (std::vector<std::u32string>{U"abc def ", U"ghi"}));
}

// Draws the line reversed and joins a logical "fi" into one glyph U+FB01, reporting where every drawn
// character came from, as a right-to-left fix does.
void ReverseWithLigature(const std::u32string& line, TransformedLine& out) {
    // Runs from the last logical character to the first. For "fix" it emits x with source {2, 2},
    // then finds "f" before "i" and emits the ligature with {0, 1}.
    for (int32_t i = static_cast<int32_t>(line.size()) - 1; i >= 0; --i) {
        if (i > 0 && line[static_cast<size_t>(i - 1)] == U'f' && line[static_cast<size_t>(i)] == U'i') {
            out.text.push_back(0xFB01);
            out.sources.push_back({i - 1, i});
            // Moves onto the "f" the ligature has used; the loop's own decrement then steps past
            // it, so it is not drawn a second time.
            --i;
            continue;
        }
        out.text.push_back(line[static_cast<size_t>(i)]);
        out.sources.push_back({i, i});
    }
}

TEST_F(TextLayoutTest, TransformedLineTakesStyleAndVisibilityFromLogicalCharacters) {
    TextLayoutSettings s;
    s.fontSize = 20;
    s.width = 1000;
    s.height = 100;
    s.lineTransform = &ReverseWithLigature;
    // Logical indices: a 0, b 1, space 2, f 3, i 4, x 5, space 6, sprite A 7, c 8, sprite B 9. The
    // ligature joins 3 and 4, so ten characters give nine glyphs.
    const std::string text = "ab <color=red><size=30>fix</size></color> <sprite name=A>c<sprite name=B>";
    const auto r = Lay(text, s);
    ASSERT_EQ(r.characterCount, 10);
    EXPECT_EQ(LineText(r, 0), U"\uFFFCc\uFFFC x\uFB01 ba");
    // Only the glyphs of "fix" are red and large, wherever they are drawn.
    std::u32string styled;
    for (const LaidGlyph& g : r.glyphs) {
        // Colour and size are set by tags around the same letters, so a glyph that has one without
        // the other took its style from the wrong character.
        EXPECT_EQ(g.hasColor, g.size == 30) << static_cast<uint32_t>(g.codePoint);
        if (g.hasColor) styled.push_back(g.codePoint);
    }
    EXPECT_EQ(styled, U"x\uFB01");
    // Each sprite is drawn where its own placeholder lands.
    EXPECT_EQ(r.glyphs[0].spriteIndex, 1);
    EXPECT_EQ(r.glyphs[2].spriteIndex, 0);

    // The limit reveals the first logical characters, drawn on the right; the ligature shows once both its
    // letters are due.
    struct LimitCase {
        int limit;
        std::u32string shown;  // drawn order, hidden glyphs and spaces left out
    };
    // Limit 4 reaches index 3, the "f" alone, so the ligature stays hidden until limit 5 includes
    // index 4. Limit 9 stops before sprite B at index 9, and -1 means no limit.
    const LimitCase cases[] = {{2, U"ba"},
                               {4, U"ba"},
                               {5, U"\uFB01ba"},
                               {6, U"x\uFB01ba"},
                               {9, U"c\uFFFCx\uFB01ba"},
                               {-1, U"\uFFFCc\uFFFCx\uFB01ba"}};
    for (const LimitCase& c : cases) {
        s.maxVisibleCharacters = c.limit;
        const auto limited = Lay(text, s);
        std::u32string shown;
        for (const LaidGlyph& g : limited.glyphs)
            if (g.visible) shown.push_back(g.codePoint);
        EXPECT_EQ(shown, c.shown) << "limit " << c.limit;
    }
}

TEST_F(TextLayoutTest, TransformSourcesOutOfTheLineAreClamped) {
    TextLayoutSettings s;
    s.fontSize = 20;
    s.wrap = false;
    s.lineTransform = [](const std::u32string& line, TransformedLine& out) {
        out.text = line;
        // Both ends lie outside the two-character line and must be pulled in to {0, 1}, or looking
        // up the style would read out of range.
        out.sources.assign(line.size(), SourceSpan{-5, 99});
    };
    const auto r = Lay("a<color=red>b</color>", s);
    ASSERT_EQ(r.glyphs.size(), 2u);
    for (const LaidGlyph& g : r.glyphs) {
        EXPECT_EQ(g.characterIndex, 0);
        EXPECT_EQ(g.lastCharacterIndex, 1);
        // Each glyph now spans both characters, and the red of "b" colours neither of them, not
        // even the glyph that draws "b".
        EXPECT_FALSE(g.hasColor);
    }
}

}  // namespace
}  // namespace engine
