#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct _TTF_Font;

namespace engine {

// Synthesised faces of one font file; the rich-text <b> and <i> tags pick them.
enum class FontStyle : uint8_t { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// Glyph measures for a font size of 1 pixel; multiply by the size in use.
struct GlyphMetrics {
    float advance = 0;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool provided = false;  // false: the font has no glyph and draws its fallback box
};

// One font file, measured through SDL2_ttf (which needs no window), so headless layout sees the same glyph
// advances as the screen. The file is opened once at a fixed reference size with hinting off and every
// measure is scaled linearly, so a layout at any size costs no extra font opening and gives the same numbers
// on every machine. Owns its TTF handles and a cache of glyph measures per face. Main thread only.
class Font {
public:
    // Opens a font file, or gives the one still open from the same path; nullptr and `error` filled when the
    // file is missing or not a font.
    static std::shared_ptr<Font> Load(const std::string& path, std::string* error = nullptr);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    // Vertical measures at size 1: ascent above the baseline (positive), descent below it (negative), and the
    // distance from one baseline to the next.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return lineHeight_; }

    // Measures of one code point in one face; cached after the first call.
    const GlyphMetrics& Glyph(char32_t codePoint, FontStyle style = FontStyle::Regular);
    // Kerning adjustment between two neighbours at size 1 (0 when the font has none).
    float Kerning(char32_t left, char32_t right, FontStyle style = FontStyle::Regular);

    // The reference size the measures were taken at; renderers open their own sizes from path().
    static constexpr int kReferenceSize = 64;
    // The SDL_ttf style flags of a face, for renderers that open their own sizes.
    static int TtfStyleFlags(FontStyle style);

private:
    Font() = default;
    _TTF_Font* Face(FontStyle style);

    std::string path_;
    std::array<_TTF_Font*, 4> faces_{};
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    std::array<std::array<GlyphMetrics, 128>, 4> ascii_{};
    std::array<std::array<bool, 128>, 4> asciiReady_{};
    std::array<std::unordered_map<char32_t, GlyphMetrics>, 4> others_;
};

}  // namespace engine
