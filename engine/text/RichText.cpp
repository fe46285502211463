/*
 * Turns tagged UTF-8 text into a flat list of styled elements. Parse walks the text once; at a '<'
 * it hands the enclosed tag to ApplyTag, which has ReadTag judge it and then changes the open
 * styles or adds an element. Stamp copies the styles open at that moment onto the elements added.
 * Whatever is not accepted as a tag goes through the plain character path. The open styles live
 * for one Parse call, while the sprite aliases are shared by the process and have to be set before
 * parsing to take effect.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/text/Utf8.h"

namespace engine {

// Percent and Delta depend on the base: with a base of 20, 150 percent gives 30, and a Delta of
// -25 would give -5, which is raised to 0.
float TextElement::ResolveSize(float baseSize) const {
    switch (sizeKind) {
        case SizeKind::Absolute:
            return sizeValue;
        case SizeKind::Percent:
            return baseSize * sizeValue / 100.0f;
        case SizeKind::Delta:
            return std::max(0.0f, baseSize + sizeValue);
        default:
            return baseSize;
    }
}

namespace {

// Colours and sizes are stacks whose last entry applies, so a closing tag brings back the
// enclosing value. Bold and italic need only a depth: after two opening b tags, one closing tag
// leaves the text bold.
struct StyleState {
    std::vector<uint32_t> colors;
    std::vector<std::pair<SizeKind, float>> sizes;
    int bold = 0;
    int italic = 0;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Quotes come off only as a matching pair; a lone or mismatched quote stays and makes the value
// fail later as a colour or size.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The number must use up the whole text, so "12px" is refused although from_chars can read its 12.
bool ParseFloat(std::string_view s, float& value) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto result = std::from_chars(s.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// Sizes past these draw nothing useful and overflow the layout's arithmetic; such a tag stays text.
constexpr float kMaxSize = 1000.0f;         // pixels, absolute or added
constexpr float kMaxSizePercent = 1000.0f;  // of the base size

// The sign or percent mark is taken off before the number is read, and a minus is put back at the
// end. So "-4" gives Delta with -4, while "+-4" and "-50%" fail because the remaining number is
// negative. kind may already be written when false comes back.
bool ParseSize(std::string_view value, SizeKind& kind, float& amount) {
    value = Unquote(value);
    if (value.empty()) return false;
    float limit = kMaxSize;
    bool negative = false;
    if (value.back() == '%') {
        kind = SizeKind::Percent;
        limit = kMaxSizePercent;
        value.remove_suffix(1);
    } else if (value.front() == '+' || value.front() == '-') {
        kind = SizeKind::Delta;
        negative = value.front() == '-';
        value.remove_prefix(1);
    } else {
        kind = SizeKind::Absolute;
    }
    // from_chars also reads "inf" and "nan"; only a finite, sane number is a size.
    if (!ParseFloat(value, amount) || !std::isfinite(amount) || amount < 0 || amount > limit) return false;
    if (negative) amount = -amount;
    return true;
}

// A tag split into its name and the rest ("=red", " name=x"), the '/' of a closing tag taken off.
struct TagParts {
    bool closing = false;
    std::string_view name;
    std::string_view value;
};

// The separator stays at the front of value, so "color=#F80" splits into "color" and "=#F80";
// readers check that first character and skip it.
TagParts SplitTag(std::string_view tag) {
    TagParts parts;
    parts.closing = !tag.empty() && tag.front() == '/';
    if (parts.closing) tag.remove_prefix(1);
    parts.name = tag;
    const size_t split = tag.find_first_of("= ");
    if (split != std::string_view::npos) {
        parts.name = tag.substr(0, split);
        parts.value = tag.substr(split);
    }
    return parts;
}

std::vector<std::pair<std::string, std::string>>& SpriteAliases() {
    static std::vector<std::pair<std::string, std::string>> aliases;
    return aliases;
}

std::string SpriteId(std::string_view name) {
    for (const auto& [alias, id] : SpriteAliases()) {
        if (alias == name) return id;
    }
    return std::string(name);
}

// The sprite name of a sprite tag's value (" name=\"cup\""); empty when there is none.
std::string_view SpriteName(std::string_view value) {
    value = Trim(value);
    constexpr std::string_view kName = "name=";
    if (value.size() <= kName.size() || !EqualsIgnoreCase(value.substr(0, kName.size()), kName)) return {};
    return Unquote(value.substr(kName.size()));
}

// Handles the tag between '<' and '>' (exclusive); false leaves it as literal text.
bool ApplyTag(std::string_view tag, StyleState& state, ParsedText& out) {
    // ReadTag has checked the value before a case below runs, which is why the results of
    // ParseColor and ParseSize are not tested there and substr(1) has a character to skip.
    const TagInfo info = RichText::ReadTag(tag);
    const TagParts parts = SplitTag(tag);
    if (info.closing) {
        // A closing tag with no open span of its kind changes nothing and returns false, so it
        // shows up as text.
        if (info.kind == TagKind::Bold && state.bold > 0) return --state.bold, true;
        if (info.kind == TagKind::Italic && state.italic > 0) return --state.italic, true;
        if (info.kind == TagKind::Color && !state.colors.empty()) return state.colors.pop_back(), true;
        if (info.kind == TagKind::Size && !state.sizes.empty()) return state.sizes.pop_back(), true;
        return false;
    }
    switch (info.kind) {
        case TagKind::Bold:
            return ++state.bold, true;
        case TagKind::Italic:
            return ++state.italic, true;
        case TagKind::LineBreak: {
            TextElement newline;
            newline.codePoint = U'\n';
            out.elements.push_back(newline);
            return true;
        }
        case TagKind::Color: {
            uint32_t rgba = 0;
            RichText::ParseColor(Unquote(parts.value.substr(1)), rgba);
            state.colors.push_back(rgba);
            return true;
        }
        case TagKind::Size: {
            SizeKind kind;
            float amount = 0;
            ParseSize(parts.value.substr(1), kind, amount);
            state.sizes.emplace_back(kind, amount);
            return true;
        }
        case TagKind::Sprite: {
            TextElement sprite;
            // Taken before the name is appended, so the size is the index the name is about to
            // get.
            sprite.spriteIndex = static_cast<int32_t>(out.spriteNames.size());
            sprite.codePoint = 0xFFFC;
            out.spriteNames.emplace_back(SpriteId(SpriteName(parts.value)));
            out.elements.push_back(sprite);
            // The style is filled in by the caller like any other element.
            return true;
        }
        default:
            return false;
    }
}

void Stamp(TextElement& element, const StyleState& state) {
    if (!state.colors.empty()) {
        element.hasColor = true;
        element.color = state.colors.back();
    }
    // The bits match the FontStyle values: bold 1, italic 2, both 3.
    const int style = (state.bold > 0 ? 1 : 0) | (state.italic > 0 ? 2 : 0);
    element.style = static_cast<FontStyle>(style);
    if (!state.sizes.empty()) {
        element.sizeKind = state.sizes.back().first;
        element.sizeValue = state.sizes.back().second;
    }
}

}  // namespace

bool TagInfo::IsStyle() const {
    return kind == TagKind::Bold || kind == TagKind::Italic || kind == TagKind::Color ||
           kind == TagKind::Size;
}

TagInfo RichText::ReadTag(std::string_view tag) {
    const TagParts parts = SplitTag(tag);
    const std::string_view name = parts.name;
    const std::string_view value = parts.value;
    TagInfo info;
    info.closing = parts.closing;
    if (parts.closing) {
        // A closing tag carries nothing after its name: "/color=red" keeps kind None and remains
        // text.
        if (!value.empty()) return info;
        if (EqualsIgnoreCase(name, "b")) info.kind = TagKind::Bold;
        if (EqualsIgnoreCase(name, "i")) info.kind = TagKind::Italic;
        if (EqualsIgnoreCase(name, "color")) info.kind = TagKind::Color;
        if (EqualsIgnoreCase(name, "size")) info.kind = TagKind::Size;
        return info;
    }
    if (value.empty()) {
        if (EqualsIgnoreCase(name, "b")) info.kind = TagKind::Bold;
        if (EqualsIgnoreCase(name, "i")) info.kind = TagKind::Italic;
        if (EqualsIgnoreCase(name, "br")) info.kind = TagKind::LineBreak;
        return info;
    }
    uint32_t rgba = 0;
    SizeKind kind;
    float amount = 0;
    if (EqualsIgnoreCase(name, "color") && value.front() == '=' && ParseColor(Unquote(value.substr(1)), rgba))
        info.kind = TagKind::Color;
    if (EqualsIgnoreCase(name, "size") && value.front() == '=' && ParseSize(value.substr(1), kind, amount))
        info.kind = TagKind::Size;
    if (EqualsIgnoreCase(name, "sprite") && !SpriteName(value).empty()) info.kind = TagKind::Sprite;
    return info;
}

bool RichText::ParseColor(std::string_view value, uint32_t& rgba) {
    static constexpr std::pair<std::string_view, uint32_t> kNames[] = {
        {"black", 0x000000FF}, {"white", 0xFFFFFFFF},  {"red", 0xFF0000FF},    {"green", 0x00FF00FF},
        {"blue", 0x0000FFFF},  {"yellow", 0xFFFF00FF}, {"orange", 0xFF8000FF}, {"purple", 0xA020F0FF},
        {"grey", 0x808080FF},  {"gray", 0x808080FF},
    };
    if (value.empty()) return false;
    if (value.front() != '#') {
        for (const auto& [name, color] : kNames)
            if (EqualsIgnoreCase(value, name)) return rgba = color, true;
        return false;
    }
    value.remove_prefix(1);
    for (char c : value)
        if (HexDigit(c) < 0) return false;
    uint32_t parsed = 0;
    if (value.size() == 3 || value.size() == 4) {
        // Multiplying by 17 doubles a hex digit: 0xF becomes 0xFF and 0x8 becomes 0x88. "F80"
        // therefore builds 0xFF8800, and the missing alpha is added as FF, giving 0xFF8800FF.
        for (char c : value) parsed = (parsed << 8) | static_cast<uint32_t>(HexDigit(c) * 17);
        if (value.size() == 3) parsed = (parsed << 8) | 0xFF;
    } else if (value.size() == 6 || value.size() == 8) {
        for (char c : value) parsed = (parsed << 4) | static_cast<uint32_t>(HexDigit(c));
        if (value.size() == 6) parsed = (parsed << 8) | 0xFF;
    } else {
        return false;
    }
    // Written only on success; the caller's colour is untouched when the value is refused.
    rgba = parsed;
    return true;
}

void RichText::Parse(std::string_view text, bool richText, ParsedText& out) {
    out.elements.clear();
    out.spriteNames.clear();
    StyleState state;
    size_t offset = 0;
    while (offset < text.size()) {
        if (richText && text[offset] == '<') {
            const size_t close = text.find('>', offset + 1);
            const size_t reopen = text.find('<', offset + 1);
            // A '<' met before the next '>' means this one opens no tag: in "1 < 2 <b>" the first
            // stays a character and the second is tried in its turn.
            if (close != std::string_view::npos && (reopen == std::string_view::npos || reopen > close)) {
                const size_t before = out.elements.size();
                if (ApplyTag(text.substr(offset + 1, close - offset - 1), state, out)) {
                    // A sprite or line break takes the styles open around it; style tags add no
                    // element, so the loop then does nothing.
                    for (size_t i = before; i < out.elements.size(); ++i) Stamp(out.elements[i], state);
                    offset = close + 1;
                    continue;
                }
            }
        }
        TextElement element;
        // Next moves offset past the character, which is what ends the loop. After a refused tag
        // only the '<' is taken here, and the rest of the tag follows character by character.
        element.codePoint = Utf8::Next(text, offset);
        // Dropping carriage returns leaves a single line break for each CR LF pair.
        if (element.codePoint == U'\r') continue;
        Stamp(element, state);
        out.elements.push_back(element);
    }
}

void RichText::SetSpriteAliases(std::vector<std::pair<std::string, std::string>> aliases) {
    SpriteAliases() = std::move(aliases);
}

}  // namespace engine
