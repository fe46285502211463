#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

// How an element's size relates to the text's base size (set by <size=...>; resolved at layout, because
// auto-size changes the base).
enum class SizeKind : uint8_t { Base = 0, Absolute = 1, Percent = 2, Delta = 3 };

// One character of a parsed text: a code point, or an inline sprite (spriteIndex into the parse's names).
struct TextElement {
    char32_t codePoint = 0;
    int32_t spriteIndex = -1;
    uint32_t color = 0;  // 0xRRGGBBAA, used when hasColor
    bool hasColor = false;
    FontStyle style = FontStyle::Regular;
    SizeKind sizeKind = SizeKind::Base;
    float sizeValue = 0;

    // The element's size for a given base size.
    float ResolveSize(float baseSize) const;
};

// A text with its tags taken out: the elements in logical order and the names of the inline sprites.
struct ParsedText {
    std::vector<TextElement> elements;
    std::vector<std::string> spriteNames;
};

// What one tag does, read as the parser reads it: a style span it opens or closes, a sprite or line break
// standing in the text, or nothing (kind None: the tag stays as typed).
enum class TagKind : uint8_t { None = 0, Bold, Italic, Color, Size, LineBreak, Sprite };
struct TagInfo {
    TagKind kind = TagKind::None;
    bool closing = false;

    // True for the four style kinds, whose opening and closing tags bracket text.
    bool IsStyle() const;
};

// The rich-text tag parser: <color=#RGB|#RRGGBB|#RRGGBBAA|name> </color>, <b> </b>, <i> </i>,
// <size=N|N%|+N|-N> </size>, <sprite name="..."> and <br>. A tag it does not know, or a malformed one, stays
// in the text as typed, so an author sees the mistake instead of losing text. Closing tags pop their own kind
// only. Main thread only; no state between calls.
class RichText {
public:
    // Parses `text` (UTF-8). With `richText` false every character is literal.
    static void Parse(std::string_view text, bool richText, ParsedText& out);
    // Parses a colour as <color> accepts it ("#FF8800", "#F80", "#FF880080", "red"); false when it is none.
    static bool ParseColor(std::string_view value, uint32_t& rgba);
    // Reads one tag, the text between '<' and '>' ("b", "/color", "sprite name=x"). A closing tag is read
    // by its kind alone; whether a span of that kind is open is the caller's to know.
    static TagInfo ReadTag(std::string_view tag);
    // Inline sprite names that stand for a sprite id (the game's "Cash" for its coin picture); a name with
    // no alias is the id itself. Set once at start, before any text is parsed.
    static void SetSpriteAliases(std::vector<std::pair<std::string, std::string>> aliases);
};

}  // namespace engine
