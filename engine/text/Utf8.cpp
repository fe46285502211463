/*
 * Converts between UTF-8 bytes and UTF-32 code points and measures text in UTF-16 units. Next is
 * the one decoder: Decode and the string form of Utf16Length loop on it until the offset reaches
 * the end, which works because it moves at least one byte on every call. Encode goes the other way
 * through Append. Nothing is kept between calls, and malformed input turns into U+FFFD instead of
 * an error.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
}  // namespace

// The offset must be below text.size(), since the lead byte is read before any check. For E2 82 AC
// the lead gives 2, the second byte makes it 0x82 and the third 0x20AC.
char32_t Utf8::Next(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    size_t length = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes; C0 80 would give 0, below its minimum of
    // 0x80, and is refused.
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++offset;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++offset;
        return kReplacement;
    }
    if (offset + length > text.size()) {
        ++offset;
        return kReplacement;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!IsContinuation(byte)) {
            ++offset;
            return kReplacement;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    // Overlong forms and surrogates are not valid UTF-8: take one byte so the rest is read on its own.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++offset;
        return kReplacement;
    }
    offset += length;
    return value;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so the string never has to grow again.
    out.reserve(text.size());
    size_t offset = 0;
    while (offset < text.size()) out.push_back(Next(text, offset));
    return out;
}

void Utf8::Append(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) Append(out, c);
    return out;
}

size_t Utf8::Utf16Length(std::string_view text) {
    size_t units = 0;
    size_t offset = 0;
    while (offset < text.size()) units += Utf16Length(Next(text, offset));
    return units;
}

}  // namespace engine
