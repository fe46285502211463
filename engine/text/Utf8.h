#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 helpers shared by the text layout and the input field. Invalid bytes decode to U+FFFD one byte at a
// time, so a broken string never stalls a loop and never reads past its end.
class Utf8 {
public:
    // Decodes the code point starting at `offset` and advances `offset` past it.
    static char32_t Next(std::string_view text, size_t& offset);
    // Decodes the whole text.
    static std::u32string Decode(std::string_view text);
    // Appends the UTF-8 form of one code point (surrogates and values past U+10FFFF become U+FFFD).
    static void Append(std::string& out, char32_t codePoint);
    static std::string Encode(std::u32string_view text);
    // Number of UTF-16 code units the text takes (a code point past U+FFFF counts two).
    static size_t Utf16Length(std::string_view text);
    static size_t Utf16Length(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }
};

}  // namespace engine
