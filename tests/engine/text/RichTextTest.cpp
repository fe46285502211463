/*
 * Pins down how tagged text becomes a flat list of elements and how colour strings become packed
 * RGBA values. Each parsing test feeds a literal to RichText::Parse and then looks either at the
 * bare characters, collected by Plain, or at the style, colour, size and sprite index of single
 * elements. Valid tags must vanish into those fields, while malformed ones must survive as
 * ordinary characters, so a change in what counts as a tag shows up as a changed string.
 */
#include <gtest/gtest.h>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Looks at code points only: a tag that was not consumed appears as extra characters, but a wrong
// style or colour passes unnoticed.
std::u32string Plain(const ParsedText& parsed) {
    std::u32string out;
    for (const auto& e : parsed.elements) out.push_back(e.codePoint);
    return out;
}

TEST(RichText, TagsAreRemovedAndMalformedOnesStayLiteral) {
    struct Case {
        const char* input;
        std::u32string plain;
    };
    const Case cases[] = {
        {"<b>Hot</b> tea", U"Hot tea"},
        {"<color=#FF0000>red</color>", U"red"},
        {"a<br>b", U"a\nb"},
        {"<unknown>x", U"<unknown>x"},
        {"<color=#GG0000>x</color>", U"<color=#GG0000>x</color>"},
        {"2 < 3 and 4 > 1", U"2 < 3 and 4 > 1"},
        {"</b>closing without opening", U"</b>closing without opening"},
        {"<size=abc>x", U"<size=abc>x"},
        // Only a finite, sane size is one (the number reader takes "inf" and "nan" too).
        {"<size=inf>x", U"<size=inf>x"},
        {"<size=+inf>x", U"<size=+inf>x"},
        {"<size=-inf>x", U"<size=-inf>x"},
        {"<size=nan>x", U"<size=nan>x"},
        {"<size=1e38%>x", U"<size=1e38%>x"},
        {"<size=1e38>x", U"<size=1e38>x"},
        {"<size=+1e30>x", U"<size=+1e30>x"},
        {"<size=1000>x</size>", U"x"},
        {"<size=250%>x</size>", U"x"},
        {"line\r\nnext", U"line\nnext"},
    };
    for (const auto& c : cases) {
        ParsedText parsed;
        RichText::Parse(c.input, true, parsed);
        EXPECT_EQ(Plain(parsed), c.plain) << c.input;
    }
    ParsedText literal;
    // With the flag off even a well-formed tag stays in the text.
    RichText::Parse("<b>x</b>", false, literal);
    EXPECT_EQ(Plain(literal), U"<b>x</b>");
}

TEST(RichText, StylesNestAndPopByKind) {
    ParsedText parsed;
    RichText::Parse("<color=#112233><b>a<i>b</i></b><size=150%>c</size></color><size=+4>d</size>e", true,
                    parsed);
    ASSERT_EQ(parsed.elements.size(), 5u);
    const auto& a = parsed.elements[0];
    const auto& b = parsed.elements[1];
    const auto& c = parsed.elements[2];
    const auto& d = parsed.elements[3];
    const auto& e = parsed.elements[4];
    EXPECT_TRUE(a.hasColor);
    // Six digits carry no alpha, so FF fills the lowest byte.
    EXPECT_EQ(a.color, 0x112233FFu);
    EXPECT_EQ(a.style, FontStyle::Bold);
    EXPECT_EQ(b.style, FontStyle::BoldItalic);
    EXPECT_EQ(c.style, FontStyle::Regular);
    // Relative sizes resolve against the base passed in: 150% of 40 is 60, and +4 on d gives 44.
    // Once its tag is closed, e is back at 40.
    EXPECT_FLOAT_EQ(c.ResolveSize(40), 60);
    EXPECT_TRUE(c.hasColor);
    EXPECT_FALSE(d.hasColor);
    EXPECT_FLOAT_EQ(d.ResolveSize(40), 44);
    EXPECT_FLOAT_EQ(e.ResolveSize(40), 40);
}

TEST(RichText, SpritesBecomeOneElementEach) {
    ParsedText parsed;
    RichText::Parse("+12.50 <sprite name=\"Cash\"> <sprite name=Star>", true, parsed);
    ASSERT_EQ(parsed.spriteNames, (std::vector<std::string>{"Cash", "Star"}));
    // "+12.50 " fills indices 0 to 6, so the sprites land at 7 and 9 with the space between them
    // at 8.
    ASSERT_EQ(parsed.elements.size(), 10u);
    EXPECT_EQ(parsed.elements[7].spriteIndex, 0);
    EXPECT_EQ(parsed.elements[9].spriteIndex, 1);
    ParsedText unnamed;
    RichText::Parse("<sprite name=\"\">", true, unnamed);
    EXPECT_TRUE(unnamed.spriteNames.empty());
}

TEST(RichText, ParsesColourForms) {
    struct Case {
        const char* text;
        bool ok;
        uint32_t rgba;
    };
    // Short forms double each digit: #f80 becomes FF8800 and #F808 becomes FF880088. Five digits
    // match neither form and are refused.
    const Case cases[] = {
        {"#FF8800", true, 0xFF8800FF},   {"#f80", true, 0xFF8800FF},
        {"#FF880080", true, 0xFF880080}, {"#F808", true, 0xFF880088},
        {"White", true, 0xFFFFFFFF},     {"#12345", false, 0},
        {"teal-ish", false, 0},          {"", false, 0},
    };
    for (const auto& c : cases) {
        uint32_t rgba = 0;
        EXPECT_EQ(RichText::ParseColor(c.text, rgba), c.ok) << c.text;
        // The output is compared only on success, so its content after a failure is left open.
        if (c.ok) {
            EXPECT_EQ(rgba, c.rgba) << c.text;
        }
    }
}

}  // namespace
}  // namespace engine
