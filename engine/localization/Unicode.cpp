/*
 * Converts between UTF-32 and UTF-16 in one pass each way, replacing what the target cannot
 * represent with U+FFFD instead of failing.
 */
#include "engine/localization/Unicode.h"

namespace engine::unicode {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u16string Utf32To16(std::u32string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c >= 0x10000 && c <= 0x10FFFF) {
            // The 20 bits left are split in half: U+1F600 gives 0xF600, so the pair is 0xD83D,
            // 0xDE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            // Lone surrogate values pass through unchanged here; only Utf16To32 replaces them.
            out.push_back(static_cast<char16_t>(c > 0x10FFFF ? kReplacement : c));
        }
    }
    return out;
}

std::u32string Utf16To32(std::u16string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            out.push_back(0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // The low half is already consumed; without this step it would be read again as a lone
            // surrogate.
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            out.push_back(kReplacement);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace engine::unicode
