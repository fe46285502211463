/*
 * Places parsed text in a box as positioned glyphs. LayoutAt does one full pass at one base size:
 * BreakIntoRanges cuts the elements into lines, PlaceLines turns each line into glyphs and aligns
 * the block, and Fits judges the result. Layout runs that pass once, or repeatedly to search for a
 * size, then marks which glyphs show. Measurer supplies the advances for both breaking and
 * placing. Positions start at the top left of the box, and y falls below zero going down.
 * BreakLines stops after the first step.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr char32_t kSpritePlaceholder = 0xFFFC;
// Absorbs float rounding, so a line that measures 100.0005 in a box of 100 still fits.
constexpr float kFitSlack = 0.001f;

struct Range {
    int32_t begin = 0;
    int32_t end = 0;  // exclusive; includes trailing spaces and the line break
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Scripts written without spaces may break between any two characters.
bool IsIdeograph(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

class Measurer {
public:
    Measurer(Font& font, const TextLayoutSettings& settings, float baseSize, const ParsedText& text)
        : font_(font), settings_(settings), baseSize_(baseSize), text_(text) {}

    float Size(const TextElement& e) const { return e.ResolveSize(baseSize_); }

    // The advance of `e`, kerned against `previous` when both are plain glyphs of one face and size.
    float Advance(const TextElement& e, const TextElement* previous) const {
        const float size = Size(e);
        if (e.spriteIndex >= 0) {
            float aspect = 1;
            if (settings_.spriteAspect && e.spriteIndex < static_cast<int32_t>(text_.spriteNames.size()))
                aspect = settings_.spriteAspect(text_.spriteNames[static_cast<size_t>(e.spriteIndex)]);
            // A sprite's width follows from the font's ascent: at size 20 with an ascent of 0.9
            // and an aspect of 2 it takes 36 pixels. A negative aspect counts as 0, so a sprite
            // cannot pull the pen back.
            return size * font_.ascent() * std::max(0.0f, aspect);
        }
        if (e.codePoint == U'\n') return 0;
        float advance = font_.Glyph(e.codePoint, e.style).advance * size;
        if (previous && previous->spriteIndex < 0 && previous->style == e.style && Size(*previous) == size)
            advance += font_.Kerning(previous->codePoint, e.codePoint, e.style) * size;
        return advance;
    }

private:
    Font& font_;
    const TextLayoutSettings& settings_;
    float baseSize_;
    const ParsedText& text_;
};

// Returns whether a word had to be broken inside because it is wider than a line.
bool BreakIntoRanges(const ParsedText& text, const Measurer& m, const TextLayoutSettings& s,
                     std::vector<Range>& ranges) {
    ranges.clear();
    bool brokeWord = false;
    const auto& el = text.elements;
    const auto count = static_cast<int32_t>(el.size());
    // A width of zero or less turns wrapping off; only line breaks in the text then end a line.
    const bool wrap = s.wrap && s.width > 0;
    int32_t start = 0;
    int32_t breakAt = -1;    // a line may end before this index
    float width = 0;         // width of [start, i) without kerning across a break
    float widthAtBreak = 0;  // width of [start, breakAt)
    for (int32_t i = 0; i < count; ++i) {
        const TextElement& e = el[static_cast<size_t>(i)];
        if (e.codePoint == U'\n' && e.spriteIndex < 0) {
            ranges.push_back({start, i + 1});
            start = i + 1;
            breakAt = -1;
            width = 0;
            continue;
        }
        const TextElement* previous = i > start ? &el[static_cast<size_t>(i - 1)] : nullptr;
        const float advance = m.Advance(e, previous);
        // Spaces are added without testing the width, so they may hang over the edge instead of
        // starting the next line. This test comes before the ideograph one, whose range also holds
        // the wide space 0x3000.
        if (IsSpace(e.codePoint)) {
            width += advance;
            breakAt = i + 1;
            widthAtBreak = width;
            continue;
        }
        // The chance to break lies before this character; at the start of a line it would make an
        // empty one.
        if (IsIdeograph(e.codePoint) && i > start) {
            breakAt = i;
            widthAtBreak = width;
        }
        // Since i > start must hold, a line gets at least one element before it is cut, so a box
        // narrower than a glyph still moves forward.
        if (wrap && width + advance > s.width + kFitSlack && i > start) {
            // With glyphs of 10, a space of 5, no kerning and a width of 40, "aa bb" reaches 45 at
            // the last b. The break after the space gives [0,3), and the new line begins at 3 with
            // a re-measured width of 20.
            if (breakAt > start) {
                ranges.push_back({start, breakAt});
                start = breakAt;
                width -= widthAtBreak;
            } else {
                ranges.push_back({start, i});
                brokeWord = true;
                start = i;
                width = 0;
            }
            breakAt = -1;
            // Re-measure the carried-over part, whose first element lost its kerning partner.
            width = 0;
            for (int32_t k = start; k < i; ++k)
                width += m.Advance(el[static_cast<size_t>(k)],
                                   k > start ? &el[static_cast<size_t>(k - 1)] : nullptr);
            width += m.Advance(e, i > start ? &el[static_cast<size_t>(i - 1)] : nullptr);
            continue;
        }
        width += advance;
    }
    // Empty text still gets one empty range, and a closing line break adds an empty last line, so
    // there is always a line to place.
    if (start < count || ranges.empty() || (count > 0 && el.back().codePoint == U'\n'))
        ranges.push_back({start, count});
    return brokeWord;
}

void PlaceLines(const ParsedText& text, Font& font, const TextLayoutSettings& s, float baseSize,
                const std::vector<Range>& ranges, TextLayoutResult& out) {
    const Measurer m(font, s, baseSize, text);
    const auto& el = text.elements;
    out.glyphs.clear();
    out.lines.clear();
    float top = 0;
    float blockHeight = 0;
    std::u32string logical;
    TransformedLine visual;
    for (size_t r = 0; r < ranges.size(); ++r) {
        const Range range = ranges[r];
        LaidLine line;
        line.firstGlyph = static_cast<int32_t>(out.glyphs.size());
        float maxSize = 0;
        for (int32_t i = range.begin; i < range.end; ++i)
            maxSize = std::max(maxSize, m.Size(el[static_cast<size_t>(i)]));
        // An empty line has no element to size it, so it takes the height of the base size.
        if (range.begin == range.end || maxSize <= 0) maxSize = std::max(maxSize, baseSize);

        auto emit = [&](const TextElement& source, char32_t codePoint, int32_t spriteIndex, int32_t index,
                        int32_t lastIndex) {
            LaidGlyph g;
            g.codePoint = codePoint;
            g.spriteIndex = spriteIndex;
            g.size = m.Size(source);
            g.color = source.color;
            g.hasColor = source.hasColor;
            g.style = source.style;
            g.characterIndex = index;
            g.lastCharacterIndex = lastIndex;
            out.glyphs.push_back(g);
        };

        if (s.lineTransform) {
            logical.clear();
            int32_t last = range.end;
            // The line break is held back from the transform, which therefore sees only the line's
            // own characters.
            if (last > range.begin && el[static_cast<size_t>(last - 1)].codePoint == U'\n') --last;
            for (int32_t i = range.begin; i < last; ++i) {
                const TextElement& e = el[static_cast<size_t>(i)];
                logical.push_back(e.spriteIndex >= 0 ? kSpritePlaceholder : e.codePoint);
            }
            visual.text.clear();
            visual.sources.clear();
            s.lineTransform(logical, visual);
            const int32_t n = last - range.begin;
            // Without one source span per output character, output k is taken to come from input
            // k, held within the line: the fourth character from a line of three points at the
            // third.
            const bool mapped = visual.sources.size() == visual.text.size();
            for (size_t k = 0; k < visual.text.size() && n > 0; ++k) {
                SourceSpan span{static_cast<int32_t>(k), static_cast<int32_t>(k)};
                if (mapped) span = visual.sources[k];
                const int32_t first = std::clamp(span.first, 0, n - 1);
                const int32_t index = range.begin + first;
                const int32_t lastIndex = range.begin + std::clamp(span.last, first, n - 1);
                const TextElement& source = el[static_cast<size_t>(index)];
                if (visual.text[k] == kSpritePlaceholder) {
                    // A sprite is drawn only where its own placeholder lands.
                    if (source.spriteIndex < 0) continue;
                    emit(source, kSpritePlaceholder, source.spriteIndex, index, lastIndex);
                } else {
                    emit(source, visual.text[k], -1, index, lastIndex);
                }
            }
        } else {
            for (int32_t i = range.begin; i < range.end; ++i) {
                const TextElement& e = el[static_cast<size_t>(i)];
                emit(e, e.codePoint, e.spriteIndex, i, i);
            }
        }

        // Pen positions, and the width without trailing spaces.
        float pen = 0;
        float inkWidth = 0;
        for (size_t g = static_cast<size_t>(line.firstGlyph); g < out.glyphs.size(); ++g) {
            LaidGlyph& glyph = out.glyphs[g];
            // The glyphs are measured again as they now stand, because the transform may have
            // reordered or replaced them and changed who kerns with whom. An absolute size makes
            // the Measurer return the size already resolved.
            TextElement probe;
            probe.codePoint = glyph.codePoint;
            probe.spriteIndex = glyph.spriteIndex;
            probe.style = glyph.style;
            probe.sizeKind = SizeKind::Absolute;
            probe.sizeValue = glyph.size;
            TextElement previous;
            const bool hasPrevious = g > static_cast<size_t>(line.firstGlyph);
            if (hasPrevious) {
                const LaidGlyph& p = out.glyphs[g - 1];
                previous.codePoint = p.codePoint;
                previous.spriteIndex = p.spriteIndex;
                previous.style = p.style;
                previous.sizeKind = SizeKind::Absolute;
                previous.sizeValue = p.size;
            }
            glyph.advance = m.Advance(probe, hasPrevious ? &previous : nullptr);
            glyph.x = pen;
            pen += glyph.advance;
            // Only glyphs that are not blank move the width, so trailing spaces drop out while
            // leading ones count.
            if (!IsSpace(glyph.codePoint) && glyph.codePoint != U'\n') inkWidth = pen;
        }
        line.glyphCount = static_cast<int32_t>(out.glyphs.size()) - line.firstGlyph;
        line.width = inkWidth;
        line.height = maxSize * font.lineHeight();
        // With size 20, ascent 0.9 and line height 1.2, the first baseline is at -18 and, at a
        // spacing of 1, the second line starts at -24.
        line.baseline = top - maxSize * font.ascent();
        const bool last = r + 1 == ranges.size();
        // Line spacing applies between lines only; the last line adds its plain height to the
        // block.
        const float step = line.height * (last ? 1.0f : s.lineSpacing);
        top -= step;
        blockHeight += step;
        out.textWidth = std::max(out.textWidth, inkWidth);
        out.lines.push_back(line);
    }
    out.textHeight = blockHeight;

    float dy = 0;
    // A block of 40 in a height of 100 moves down by 30 for Middle and by 60 for Bottom. A block
    // taller than the box moves up instead.
    if (s.vertical == VerticalAlignment::Middle) dy = -(s.height - blockHeight) * 0.5f;
    if (s.vertical == VerticalAlignment::Bottom) dy = -(s.height - blockHeight);
    for (LaidLine& line : out.lines) {
        float dx = 0;
        if (s.horizontal == HorizontalAlignment::Center) dx = (s.width - line.width) * 0.5f;
        if (s.horizontal == HorizontalAlignment::Right) dx = s.width - line.width;
        line.baseline += dy;
        for (int32_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
            LaidGlyph& glyph = out.glyphs[static_cast<size_t>(g)];
            glyph.x += dx;
            glyph.y = line.baseline;
        }
    }
}

// A side of zero or less sets no limit.
bool Fits(const TextLayoutResult& r, const TextLayoutSettings& s) {
    if (s.height > 0 && r.textHeight > s.height + kFitSlack) return false;
    if (s.width > 0 && r.textWidth > s.width + kFitSlack) return false;
    return true;
}

void LayoutAt(const ParsedText& text, Font& font, const TextLayoutSettings& s, float size,
              std::vector<Range>& ranges, TextLayoutResult& out) {
    // PlaceLines only raises textWidth, so a width left from an earlier pass has to be cleared
    // first.
    out.textWidth = 0;
    out.textHeight = 0;
    const Measurer m(font, s, size, text);
    out.wordsBroken = BreakIntoRanges(text, m, s, ranges);
    PlaceLines(text, font, s, size, ranges, out);
    out.fontSize = size;
    out.fits = Fits(out, s);
}

}  // namespace

void TextLayout::Layout(const ParsedText& text, Font& font, const TextLayoutSettings& s,
                        TextLayoutResult& out) {
    thread_local std::vector<Range> ranges;
    if (s.autoSize) {
        const float lo0 = std::min(s.fontSizeMin, s.fontSizeMax);
        const float hi0 = std::max(s.fontSizeMin, s.fontSizeMax);
        // A size only counts as fitting when no word has to be split across lines.
        auto fits = [&] { return out.fits && !out.wordsBroken; };
        LayoutAt(text, font, s, hi0, ranges, out);
        if (!fits()) {
            // Bisection towards the largest size that fits; the minimum is used even when nothing fits.
            float lo = lo0, hi = hi0;
            // Each step halves the gap, so from 10 to 74 the search stops after 13 passes with 64
            // / 8192 = 0.0078 left. The 14 caps it for wider ranges.
            for (int step = 0; step < 14 && hi - lo > 0.01f; ++step) {
                const float mid = (lo + hi) * 0.5f;
                LayoutAt(text, font, s, mid, ranges, out);
                if (fits())
                    lo = mid;
                else
                    hi = mid;
            }
            // The last size tried may be one that failed, and out still holds it, so the layout is
            // made again at lo.
            LayoutAt(text, font, s, lo, ranges, out);
        }
    } else {
        LayoutAt(text, font, s, s.fontSize, ranges, out);
    }
    // ApplyVisibleLimit reads this count, so it has to be set before the call.
    out.characterCount = static_cast<int32_t>(text.elements.size());
    ApplyVisibleLimit(out, s.maxVisibleCharacters);
}

// It can run again on a finished layout with another limit, as it changes only the visibility and
// the visible count. A glyph made from characters 2 to 4 shows once the limit reaches 5, since its
// last character must be inside; a negative limit lifts the restriction.
void TextLayout::ApplyVisibleLimit(TextLayoutResult& result, int maxVisibleCharacters) {
    const int32_t limit = maxVisibleCharacters < 0 ? result.characterCount
                                                   : std::min(result.characterCount, maxVisibleCharacters);
    result.visibleCharacterCount = limit;
    for (LaidGlyph& g : result.glyphs)
        g.visible = g.lastCharacterIndex < limit && !IsSpace(g.codePoint) && g.codePoint != U'\n';
}

// Breaks at the configured fontSize even when autoSize is on, and leaves the line transform out.
// Trailing spaces stay in the lines, line breaks do not.
std::vector<std::u32string> TextLayout::BreakLines(const ParsedText& text, Font& font,
                                                   const TextLayoutSettings& settings) {
    std::vector<Range> ranges;
    const Measurer m(font, settings, settings.fontSize, text);
    BreakIntoRanges(text, m, settings, ranges);
    std::vector<std::u32string> lines;
    for (const Range& r : ranges) {
        std::u32string line;
        for (int32_t i = r.begin; i < r.end; ++i) {
            const TextElement& e = text.elements[static_cast<size_t>(i)];
            if (e.codePoint == U'\n' && e.spriteIndex < 0) continue;
            line.push_back(e.spriteIndex >= 0 ? kSpritePlaceholder : e.codePoint);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace engine
