/*
 * Feeds short lines of text in visual order through the re-shaper and compares the result with the
 * expected text. One table of cases drives a single parameterised test, and each row becomes a
 * test named after its label. Both entry points run on the same input and must give the same text.
 * The second one also reports where each output unit came from, and those indices are checked for
 * number, range and order.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "game/screens/KurdishRTLFixer.h"

namespace game {
namespace {

struct FixCase {
    const char* name;
    std::u16string in;   // visual order, as the shaper hands it over
    std::u16string out;  // expected
};
// GoogleTest finds this overload by argument-dependent lookup, so a failing parameter is printed
// as its label instead of as raw bytes.
void PrintTo(const FixCase& c, std::ostream* os) {
    *os << c.name;
}

class KurdishRTLFixerCases : public ::testing::TestWithParam<FixCase> {};

TEST_P(KurdishRTLFixerCases, ReshapesVisualLine) {
    const FixCase& c = GetParam();
    EXPECT_EQ(KurdishRTLFixer::Fix(c.in), c.out) << c.name;
    // Every drawn unit names the input unit it came from, in order; the ligature names its alef.
    std::vector<int32_t> sources;
    EXPECT_EQ(KurdishRTLFixer::FixWithSources(c.in, sources), c.out) << c.name;
    // One index per output unit, not per input unit: alef, tatweel and lam with small v are three
    // units in and one out, so that row expects a single index.
    ASSERT_EQ(sources.size(), c.out.size()) << c.name;
    for (size_t i = 0; i < sources.size(); ++i) {
        EXPECT_TRUE(sources[i] >= 0 && static_cast<size_t>(sources[i]) < c.in.size()) << c.name;
        if (i > 0) {
            EXPECT_GT(sources[i], sources[i - 1]) << c.name;
        }
    }
}

// The leftmost unit of a row is the one read last. In "beh then noon" the input is noon, beh; beh
// is read first and takes its initial form U+FE91 on the right, noon takes its final form U+FEE6
// on the left.
const std::vector<FixCase> kCases = {
    {"empty", u"", u""},
    {"no table letters", u"abc 123!", u"abc 123!"},
    {"outside letter form stays", u"\uFEAC", u"\uFEAC"},
    {"single letter between spaces is isolated", u" \u0628 ", u" \uFE8F "},
    {"beh then noon", u"\u0646\u0628", u"\uFEE6\uFE91"},
    {"shaped input is renormalised", u"\uFEE5\uFE8F", u"\uFEE6\uFE91"},
    {"lam-alef ligature joined to beh", u"\u0627\u06B5\u0628", u"\uE008\uFE91"},
    {"lam-alef ligature alone", u"\u0627\u06B5", u"\uE009"},
    {"ligature swallows tatweel between", u"\u0627\u0640\u06B5", u"\uE009"},
    {"ae after beh", u"\u06D5\u0628", u"\uE004\uFE91"},
    {"letter after ae does not join it", u"\u0628\u06D5", u"\uFE8F\u06D5"},
    {"letter after ae starts a word", u"\u0646\u0628\u06D5", u"\uFEE6\uFE91\u06D5"},
    {"yeh small v medial", u"\u0646\u06CE\u0628", u"\uFEE6\uE003\uFE91"},
    {"yeh small v final", u"\u06CE\u0628", u"\uE001\uFE91"},
    {"yeh small v initial", u"\u0628\u06CE", u"\uFE90\uE002"},
    {"tatweel keeps the join and stays", u"\u0646\u0640\u0628", u"\uFEE6\u0640\uFE91"},
    {"combining mark keeps the join", u"\u0646\u064E\u0628", u"\uFEE6\u064E\uFE91"},
    {"space breaks the join", u"\u0646 \u0628", u"\uFEE5 \uFE8F"},
    {"digit breaks the join", u"\u06461\u0628", u"\uFEE51\uFE8F"},
    {"line break breaks the join", u"\u0646\n\u0628", u"\uFEE5\n\uFE8F"},
    {"placeholder breaks the join", u"\u0646\uFFFB\u0628", u"\uFEE5\uFFFB\uFE8F"},
    {"outside letter breaks the join", u"\u0646\uFEAC\u0628", u"\uFEE5\uFEAC\uFE8F"},
    {"letter before lam-alef joins it", u"\uFEFB\u0628", u"\uFEFB\uFE91"},
    {"letter after lam-alef does not", u"\u0628\uFEFC", u"\uFE8F\uFEFC"},
    {"alef forms renormalised then joined", u"\uFE8D\u0628", u"\uFE8E\uFE91"},
    {"oe final", u"\u06C6\u0628", u"\uE000\uFE91"},
    {"lam small v medial", u"\u0646\u06B5\u0628", u"\uFEE6\uE007\uFE91"},
    {"reh with small v below never changes", u"\u0695\u0628", u"\u0695\uFE91"},
};

INSTANTIATE_TEST_SUITE_P(Table, KurdishRTLFixerCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FixCase>& info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must be unique: "lam-alef ligature alone" becomes
                             // "lam_alef_ligature_alone". Two labels that differ only in
                             // punctuation would collide.
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
}  // namespace game
