#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine {

enum class HorizontalAlignment : int32_t { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlignment : int32_t { Top = 0, Middle = 1, Bottom = 2 };

// The logical characters one drawn character stands for, as indices into the logical line: one for a plain
// letter, several for a ligature (first <= last).
struct SourceSpan {
    int32_t first = 0;
    int32_t last = 0;
};

// A line as it is drawn, with where each drawn character came from (`sources` runs parallel to `text`).
struct TransformedLine {
    std::u32string text;
    std::vector<SourceSpan> sources;
};

// Rewrites one broken line (logical order, sprites as U+FFFC) into the order it is drawn in, and tells for
// each drawn character which logical characters it shows, so colour, style, size and the visible-character
// limit follow the logical text. Right-to-left languages plug their visual-order fix in here, so lines are
// broken before they are reordered. Sources that do not run parallel to the text are ignored (drawn
// characters then take their style by position); indices out of the line are clamped into it.
using LineTransform = std::function<void(const std::u32string& logicalLine, TransformedLine& out)>;
// Width over height of a named inline sprite (1 when unknown).
using SpriteAspect = std::function<float(const std::string& name)>;

struct TextLayoutSettings {
    float fontSize = 36;
    bool autoSize = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    bool wrap = true;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    float lineSpacing = 1;  // multiplies the distance between baselines
    float width = 0;        // the box the text is laid into
    float height = 0;
    int maxVisibleCharacters = -1;  // below 0: no limit
    LineTransform lineTransform;
    SpriteAspect spriteAspect;
};

// A placed glyph. Coordinates are relative to the box's top-left corner, x right and y up, so every baseline
// lies below 0. A sprite glyph's box spans from (x, y) up to (x + advance, y + size * ascent).
struct LaidGlyph {
    char32_t codePoint = 0;
    int32_t spriteIndex = -1;
    float x = 0, y = 0;
    float advance = 0;
    float size = 0;
    uint32_t color = 0;
    bool hasColor = false;
    FontStyle style = FontStyle::Regular;
    int32_t characterIndex = 0;      // index among the text's characters (tags excluded)
    int32_t lastCharacterIndex = 0;  // the last character it shows (a ligature shows more than one)
    bool visible = true;             // false past the visible-character limit, and for spaces and line breaks
};

struct LaidLine {
    int32_t firstGlyph = 0;
    int32_t glyphCount = 0;
    float baseline = 0;
    float width = 0;
    float height = 0;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    std::vector<LaidLine> lines;
    float fontSize = 0;    // the size used (auto-size's choice)
    float textWidth = 0;   // the widest line
    float textHeight = 0;  // from the first line's top to the last line's bottom
    int32_t characterCount = 0;
    int32_t visibleCharacterCount = 0;  // the characters shown under the visible-character limit
    bool fits = true;                   // false when the text overflows the box
    bool wordsBroken = false;           // a word wider than the box was split across lines
};

// Lays a parsed text into a box: greedy line breaking at spaces (and between ideographs), words longer than a
// line broken at characters, alignment, line spacing, auto-size (the largest size between the minimum and the
// maximum at which the text fits without splitting a word) and the visible-character limit. Pure: same input,
// same output; allocates only by growing `out`, so a text laid out again with a similar length allocates
// nothing.
class TextLayout {
public:
    static void Layout(const ParsedText& text, Font& font, const TextLayoutSettings& settings,
                       TextLayoutResult& out);
    // Shows the glyphs whose characters all lie below `maxVisibleCharacters` (below 0: no limit), in
    // logical order whatever the drawing order; spaces and line breaks never show.
    static void ApplyVisibleLimit(TextLayoutResult& result, int maxVisibleCharacters);
    // Breaks the text into lines in logical order (no line transform), as text; for callers that reorder
    // whole lines themselves.
    static std::vector<std::u32string> BreakLines(const ParsedText& text, Font& font,
                                                  const TextLayoutSettings& settings);
};

}  // namespace engine
