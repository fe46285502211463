#pragma once
// Turns one logical right-to-left line into the visual, shaped text that the text renderer draws left to
// right with no shaping of its own: leading sentence punctuation moved to the end, rich-text tags kept
// out of the bidi run as placeholders, the line split to a maximum length, FriBidi's visual order and
// Arabic presentation forms, then a per-language hook (the game's Kurdish re-shaper), tags put back.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class RtlLineFixer {
public:
    // A language's own re-shaping of an already visual, shaped line (UTF-16, may hold line breaks and tag
    // placeholders U+FFFB downwards).
    using LanguageHook = std::function<std::u16string(const std::u16string&)>;

    // Installs the hook run for lines of the language whose code equals `code` exactly; an empty hook
    // removes it. One hook per code.
    void SetLanguageHook(std::string code, LanguageHook hook);

    // The whole pipeline for one logical line. `maxLength` <= 0 means no splitting; `languageCode`
    // chooses the hook. An empty line comes back unchanged.
    std::string Fix(std::string_view line, int maxLength, std::string_view languageCode) const;

    // Logical-order line breaking alone: inserts "\n" at the last space before a line would pass
    // `maxLength` characters (a word longer than that is cut).
    static std::u32string SplitToLength(const std::u32string& text, int maxLength);

private:
    static std::u32string ToVisual(const std::u32string& line);

    std::string hookCode_;
    LanguageHook hook_;
};

}  // namespace engine
