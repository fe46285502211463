/*
 * Checks UTF-8 decoding and encoding, with one replacement character for each broken byte.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

TEST(Utf8, DecodesValidTextAndReplacesBrokenBytesOneAtATime) {
    // In the overlong case the byte string is split before "a" because that letter is a hex digit
    // and would otherwise extend the escape \xAF.
    const DecodeCase cases[] = {
        {"ascii", "Tea", U"Tea"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8D\xB5", U"\u00E9\u20AC\U0001F375"},
        {"overlong slash",
         "\xC0\xAF"
         "a",
         U"\uFFFD\uFFFD"
         "a"},
        {"truncated at the end", "a\xE2\x82", U"a\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"stray continuation", "\x80z", U"\uFFFDz"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.bytes), c.expected) << c.name;
    }
}

TEST(Utf8, EncodeRoundTripsAndCountsUtf16Units) {
    const std::u32string text = U"a\u00E9\u20AC\U0001F375";
    EXPECT_EQ(Utf8::Decode(Utf8::Encode(text)), text);
    // One unit each for the first three characters and two for the last: 5.
    EXPECT_EQ(Utf8::Utf16Length(Utf8::Encode(text)), 5u);  // the emoji takes a surrogate pair
    // A lone surrogate has no UTF-8 form, so the bytes of U+FFFD are written instead.
    EXPECT_EQ(Utf8::Encode(std::u32string(1, char32_t(0xD800))), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine
