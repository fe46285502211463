#pragma once
// Turns one logical right-to-left line into the visual, shaped text that the text renderer draws left to
// right with no shaping of its own: leading sentence punctuation moved to the end, rich-text tags taken
// out of the bidi run (sprites and other standing tags as placeholders), the line split to a maximum
// length, FriBidi's visual order and Arabic presentation forms, then a per-language hook (the game's
// Kurdish re-shaper). Every step also carries, per drawn character, the logical characters it shows: the
// text renderer styles and reveals the drawn line by them, and the tags are put back by them too, each
// drawn character inside the style tags that held its logical one, so both see the same styles.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"

namespace engine {

class RtlLineFixer {
public:
    // A language's own re-shaping of an already visual, shaped line (UTF-16, may hold line breaks and tag
    // placeholders U+FFFB downwards).
    using LanguageHook = std::function<std::u16string(const std::u16string&)>;
    // The same, also filling `sourceIndex` with, per output unit, the input unit it came from. An input
    // unit no output names (merged into a ligature) belongs to the output naming the nearest input before
    // it.
    using MappedLanguageHook =
        std::function<std::u16string(const std::u16string&, std::vector<int32_t>& sourceIndex)>;

    // Installs the hook run for lines of the language whose code equals `code` exactly; an empty hook
    // removes it. One hook per code (either kind). A plain hook that changes the length leaves drawn
    // characters mapped by position, and so their styles too.
    void SetLanguageHook(std::string code, LanguageHook hook);
    void SetMappedLanguageHook(std::string code, MappedLanguageHook hook);

    // The whole pipeline for one logical line. `maxLength` <= 0 means no splitting; `languageCode`
    // chooses the hook. An empty line comes back unchanged.
    std::string Fix(std::string_view line, int maxLength, std::string_view languageCode) const;
    // The same on code points, with `out.sources` giving for each drawn character the indices of the
    // logical characters (of `line`) it shows; a removed character (CR of CRLF, a stray U+FEFF) has none.
    void Fix(const std::u32string& line, int maxLength, std::string_view languageCode,
             TransformedLine& out) const;

    // Logical-order line breaking alone: inserts "\n" at the last space before a line would pass
    // `maxLength` characters (a word longer than that is cut).
    static std::u32string SplitToLength(const std::u32string& text, int maxLength);

private:
    using Spans = std::vector<SourceSpan>;
    static void Split(const std::u32string& text, const Spans& spans, int maxLength, std::u32string& out,
                      Spans& outSpans);
    static void ToVisual(const std::u32string& line, const Spans& spans, std::u32string& out,
                         Spans& outSpans);
    void RunHook(std::u32string& visual, Spans& spans) const;

    std::string hookCode_;
    LanguageHook hook_;
    MappedLanguageHook mappedHook_;
};

}  // namespace engine
