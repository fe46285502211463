#pragma once
// UTF-16 conversions for the right-to-left pipeline (its language hooks work in UTF-16); UTF-8 goes through
// engine::Utf8 of the text module.
#include <string>
#include <string_view>

#include "engine/text/Utf8.h"

namespace engine::unicode {

inline std::u32string Utf8To32(std::string_view text) {
    return Utf8::Decode(text);
}
inline std::string Utf32To8(std::u32string_view text) {
    return Utf8::Encode(text);
}
// Code points past U+FFFF become surrogate pairs; lone surrogates read back as U+FFFD.
std::u16string Utf32To16(std::u32string_view text);
std::u32string Utf16To32(std::u16string_view text);

}  // namespace engine::unicode
