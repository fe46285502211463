/*
 * Runs logical-order Arabic-script lines through RtlLineFixer and compares what comes out with the
 * shaped, drawn order written as code points. Most cases go in through Visual, which wraps the
 * UTF-8 form of Fix; the source-index cases call the form that fills a TransformedLine, and
 * Sources turns its spans into short text. Hooks registered under a language code get the prepared
 * line and may replace it, so those tests look at both what the hook receives and what is done
 * with its answer. The last test covers the Unicode conversions that the others rely on.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/localization/RtlLineFixer.h"
#include "engine/localization/Unicode.h"

namespace engine {
namespace {

// Goes through UTF-8 on the way in and out, so the expected strings can be written as code points
// while the byte-string form of Fix is the one under test. A maxLength of 0 means no splitting.
std::u32string Visual(const RtlLineFixer& fixer, std::u32string_view logical, int maxLength = 0,
                      std::string_view code = "ar") {
    return unicode::Utf8To32(fixer.Fix(unicode::Utf32To8(logical), maxLength, code));
}

struct PipelineCase {
    const char* name;
    std::u32string logical;
    std::u32string visual;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter; a failure then
// shows the case name instead of a dump of the struct.
void PrintTo(const PipelineCase& c, std::ostream* os) {
    *os << c.name;
}

class RtlPipeline : public ::testing::TestWithParam<PipelineCase> {};

// A new fixer with no language hook, so the result comes from the general shaping and reordering
// alone.
TEST_P(RtlPipeline, GivesVisualShapedLine) {
    RtlLineFixer fixer;
    EXPECT_EQ(Visual(fixer, GetParam().logical), GetParam().visual) << GetParam().name;
}

// salam: seen initial, lam-alef final ligature (its filler dropped), meem isolated, drawn right to left.
const std::u32string kSalamVisual = U"\uFEE1\uFEFC\uFEB3";

INSTANTIATE_TEST_SUITE_P(
    Table, RtlPipeline,
    ::testing::Values(
        PipelineCase{"empty", U"", U""},
        PipelineCase{"one word joins and reverses", U"\u0633\u0644\u0627\u0645", kSalamVisual},
        PipelineCase{"digits keep their order", U"\u0633\u0644\u0627\u0645 12", U"12 " + kSalamVisual},
        PipelineCase{"leading mark moves to the end", U"!\u0633\u0644\u0627\u0645", U"!" + kSalamVisual},
        PipelineCase{"tags stay in front of their text", U"<b>\u0633\u0644\u0627\u0645</b>",
                     U"<b>" + kSalamVisual + U"</b>"},
        PipelineCase{"two styled words keep their own styles", U"<b>\u0628</b> <i>\u0646</i>",
                     U"<i>\uFEE5</i> <b>\uFE8F</b>"},
        PipelineCase{"spans closed out of order", U"<b><i>\u0628</b> \u0646</i>",
                     U"<i>\uFEE5 </i><b><i>\uFE8F</i></b>"},
        PipelineCase{"a tag the text shows stays where it lands", U"\u0628<x>\u0646 </b>",
                     U"</b> \uFEE5<x>\uFE8F"},
        PipelineCase{"nested tags", U"<color=red><b>\u0628</b></color>", U"<color=red><b>\uFE8F</b></color>"},
        PipelineCase{"crlf becomes lf, lines apart", U"\u0628\r\n\u0646", U"\uFE8F\n\uFEE5"},
        PipelineCase{"latin stays left to right", U"abc", U"abc"}),
    [](const ::testing::TestParamInfo<PipelineCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, and the
        // names must differ. "nested tags" becomes "nested_tags"; two cases that differ only in
        // punctuation would collide.
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(RtlLineFixer, SplitsLogicalLineAtSpacesBeforeShaping) {
    // "aaa bbb" is exactly 7 characters and still fits; the space at the break is dropped, not
    // carried to the next line.
    EXPECT_EQ(RtlLineFixer::SplitToLength(U"aaa bbb ccc", 7), U"aaa bbb\nccc");
    // With no space to break at, the word is cut hard: 10 characters at limit 4 give 4, 4 and 2.
    EXPECT_EQ(RtlLineFixer::SplitToLength(U"aaaaaaaaaa", 4), U"aaaa\naaaa\naa");
    // Limit 0 adds no breaks and leaves the existing one in place.
    EXPECT_EQ(RtlLineFixer::SplitToLength(U"ab\ncd", 0), U"ab\ncd");
    RtlLineFixer fixer;
    // Each split line is reordered on its own: the first logical word stays on the first line.
    EXPECT_EQ(Visual(fixer, U"\u0628 \u0646", 1), U"\uFE8F\n\uFEE5");
}

TEST(RtlLineFixer, LanguageHookSeesPreparedLineOnlyForItsCode) {
    RtlLineFixer fixer;
    std::u16string seen;
    fixer.SetLanguageHook("ku", [&](const std::u16string& line) {
        seen = line;
        // The answer shares nothing with the input, so getting X back proves that the hook's text
        // replaced the line.
        return std::u16string(u"X");
    });
    // oe is shaped by the general shaper to a presentation form the hook does not know: it gets it back as
    // the base letter; the lam-alef filler is gone.
    EXPECT_EQ(Visual(fixer, U"\u0628\u06C6 \u0633\u0644\u0627\u0645", 0, "ku"), U"X");
    EXPECT_EQ(seen.find(u'\uFEFF'), std::u16string::npos);
    EXPECT_NE(seen.find(u'\u06C6'), std::u16string::npos);
    EXPECT_EQ(seen.find(u'\uFBDA'), std::u16string::npos);
    // Emptied so that the check after the "KU" call shows whether the hook ran again, not what it
    // saw before.
    seen.clear();
    EXPECT_NE(Visual(fixer, U"\u0628", 0, "KU"), U"X");  // codes compare exactly
    EXPECT_TRUE(seen.empty());
}

TEST(RtlLineFixer, HookSeesPlaceholdersAndTagsComeBack) {
    RtlLineFixer fixer;
    // The sprite comes first in logical order, so in the drawn line its placeholder U+FFFB stands
    // last, after the isolated beh.
    fixer.SetLanguageHook("ku", [](const std::u16string& line) {
        // A sprite stands in the line; style tags are not in it at all.
        EXPECT_EQ(line, u"\uFE8F\uFFFB");
        return line;
    });
    // Afterwards the placeholder turns back into the sprite tag, and the bold pair is put around
    // the letter it styled.
    EXPECT_EQ(Visual(fixer, U"<sprite name=cup><b>\u0628</b>", 0, "ku"), U"<b>\uFE8F</b><sprite name=cup>");
}

// Spans as text ("3 1-2 0": the first drawn character shows logical character 3, the second 1 and 2, ...).
std::string Sources(const TransformedLine& line) {
    std::string out;
    for (const SourceSpan& s : line.sources) {
        if (!out.empty()) out += ' ';
        out += std::to_string(s.first);
        // A span with equal ends is written as one number, so a dash in the text marks a ligature
        // or merge: "1-2" is lam and alef drawn as one.
        if (s.last != s.first) out += '-' + std::to_string(s.last);
    }
    return out;
}

struct SourceCase {
    const char* name;
    std::u32string logical;
    std::string sources;
};

TEST(RtlLineFixer, ReportsTheLogicalCharactersOfEveryDrawnOne) {
    // In the digits case the letters are 0 to 3, the space 4 and the digits 5 and 6. Drawn from
    // the left that is 5 6 for the number in its own order, 4 for the space, then meem 3, the
    // ligature 1-2 and seen 0.
    const SourceCase cases[] = {
        {"lam-alef ligature shows both letters", U"\u0633\u0644\u0627\u0645", "3 1-2 0"},
        {"moved leading mark keeps its index", U"!\u0633\u0644\u0627\u0645", "0 4 2-3 1"},
        {"digits stay left to right", U"\u0633\u0644\u0627\u0645 12", "5 6 4 3 1-2 0"},
        {"tags come back with their own indices", U"<b>\u0628</b>", "0 1 2 3 4 5 6 7"},
        {"the CR of CRLF is drawn nowhere", U"\u0628\r\n\u0646", "0 2 3"},
        {"latin", U"ab", "0 1"},
    };
    RtlLineFixer fixer;
    for (const SourceCase& c : cases) {
        TransformedLine line;
        fixer.Fix(c.logical, 0, "ar", line);
        EXPECT_EQ(Sources(line), c.sources) << c.name;
        // Both forms of Fix must give the same text, or the spans would describe a different line
        // from the one drawn.
        EXPECT_EQ(unicode::Utf32To8(line.text), fixer.Fix(unicode::Utf32To8(c.logical), 0, "ar")) << c.name;
    }
}

TEST(RtlLineFixer, MappedHookMergesAndKeepsSurrogatePairsWhole) {
    struct HookCase {
        const char* name;
        std::u32string logical;
        std::u16string output;
        std::vector<int32_t> index;
        std::string sources;
    };
    // The index holds one entry per UTF-16 unit of the hook's output, naming a unit of the line it
    // was given. That line is already in drawn order, so falling back to position on a two-letter
    // line gives "1 0", not "0 1".
    const HookCase cases[] = {
        // beh and noon drawn as one glyph naming the first: it shows both letters.
        {"merge", U"\u0628\u0646", u"X", {0}, "0-1"},
        // the tea emoji is two units in, one character out.
        {"astral", U"\U0001F375\u0628", u"\uFE8F\U0001F375", {0, 1, 2}, "1 0"},
        {"index out of range falls back to position", U"\u0628\u0646", u"XY", {7, -3}, "1 0"},
        {"map of the wrong length falls back to position", U"\u0628\u0646", u"XY", {0}, "1 0"},
    };
    for (const HookCase& c : cases) {
        RtlLineFixer fixer;
        // The hook ignores its input and hands back the case's text and map, so bad maps can be
        // fed in directly.
        fixer.SetMappedLanguageHook("ku", [&](const std::u16string&, std::vector<int32_t>& index) {
            index = c.index;
            return c.output;
        });
        TransformedLine line;
        fixer.Fix(c.logical, 0, "ku", line);
        // Three UTF-16 units become two characters in the astral case, which is why it expects two
        // spans.
        EXPECT_EQ(line.text, unicode::Utf16To32(c.output)) << c.name;
        EXPECT_EQ(Sources(line), c.sources) << c.name;
    }
}

TEST(Unicode, MalformedUtf8BecomesReplacementPerBadByte) {
    EXPECT_EQ(unicode::Utf8To32("a\xC3"), U"a\uFFFD");
    // A three-byte sequence cut short gives one replacement for each of its two bytes, not one for
    // the whole.
    EXPECT_EQ(unicode::Utf8To32("\xE2\x82"), U"\uFFFD\uFFFD");
    EXPECT_EQ(unicode::Utf8To32("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong
    EXPECT_EQ(unicode::Utf32To8(unicode::Utf8To32("\xF0\x9F\x8D\xB5 \xD8\xB4")), "\xF0\x9F\x8D\xB5 \xD8\xB4");
    // This character lies above U+FFFF, so UTF-16 needs the pair D83C DF75, which must join into
    // one code point again.
    EXPECT_EQ(unicode::Utf16To32(unicode::Utf32To16(U"\U0001F375")), U"\U0001F375");
}

}  // namespace
}  // namespace engine
