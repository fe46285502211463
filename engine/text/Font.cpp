/*
 * Opens font files with SDL2_ttf and answers glyph and kerning questions in measures for size 1.
 * Load shares one Font per path and takes the vertical measures from the regular face. Glyph fills
 * a cache on first use and gets its face through Face, which opens the styled ones when asked;
 * Kerning takes the same route but asks the library each time. Callers multiply by their own size.
 */
#include "engine/text/Font.h"

#include <SDL2/SDL_ttf.h>

#include <mutex>
#include <unordered_map>

namespace engine {

namespace {
bool EnsureTtf(std::string* error) {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    if (error) *error = std::string("could not start the font library: ") + TTF_GetError();
    return false;
}

}  // namespace

int Font::TtfStyleFlags(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return TTF_STYLE_BOLD;
        case FontStyle::Italic:
            return TTF_STYLE_ITALIC;
        case FontStyle::BoldItalic:
            return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        default:
            return TTF_STYLE_NORMAL;
    }
}

std::shared_ptr<Font> Font::Load(const std::string& path, std::string* error) {
    // Every builder of a card or a row asks for its fonts again; one open file a path serves them all (an
    // open face holds its own copy of the file's tables, hundreds of kilobytes).
    static std::mutex guard;
    // Weak entries let a font close when its last user drops it; the next Load of that path then
    // opens it afresh.
    static std::unordered_map<std::string, std::weak_ptr<Font>> open;
    const std::lock_guard lock(guard);
    if (std::shared_ptr<Font> kept = open[path].lock()) return kept;
    if (!EnsureTtf(error)) return nullptr;
    TTF_Font* face = TTF_OpenFont(path.c_str(), kReferenceSize);
    if (!face) {
        if (error) *error = "cannot open font \"" + path + "\": " + TTF_GetError();
        return nullptr;
    }
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    std::shared_ptr<Font> font(new Font());
    font->path_ = path;
    font->faces_[0] = face;
    // Dividing by the reference size of 64 gives size-1 measures: an ascent of 58 becomes 0.90625,
    // so text at 32 pixels rises 29.
    const float scale = 1.0f / kReferenceSize;
    font->ascent_ = static_cast<float>(TTF_FontAscent(face)) * scale;
    font->descent_ = static_cast<float>(TTF_FontDescent(face)) * scale;
    font->lineHeight_ = static_cast<float>(TTF_FontLineSkip(face)) * scale;
    open[path] = font;
    return font;
}

Font::~Font() {
    for (TTF_Font* face : faces_)
        if (face) TTF_CloseFont(face);
}

_TTF_Font* Font::Face(FontStyle style) {
    const auto index = static_cast<size_t>(style);
    if (!faces_[index]) {
        // The styled faces are opened lazily: most texts never use them.
        faces_[index] = TTF_OpenFont(path_.c_str(), kReferenceSize);
        // When the styled face cannot be opened, the regular one stands in; the slot stays null,
        // so a later call tries again.
        if (!faces_[index]) return faces_[0];
        TTF_SetFontHinting(faces_[index], TTF_HINTING_NONE);
        TTF_SetFontStyle(faces_[index], TtfStyleFlags(style));
    }
    return faces_[index];
}

const GlyphMetrics& Font::Glyph(char32_t codePoint, FontStyle style) {
    const auto index = static_cast<size_t>(style);
    GlyphMetrics* slot = nullptr;
    if (codePoint < 128) {
        if (asciiReady_[index][codePoint]) return ascii_[index][codePoint];
        // Marked before measuring, so a glyph whose metrics call fails keeps zero measures and is
        // not asked for again.
        asciiReady_[index][codePoint] = true;
        slot = &ascii_[index][codePoint];
    } else {
        auto found = others_[index].find(codePoint);
        if (found != others_[index].end()) return found->second;
        // References to values of an unordered_map stay valid when it grows, so a returned one
        // survives the caching of further glyphs.
        slot = &others_[index][codePoint];
    }
    TTF_Font* face = Face(style);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(face, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY, &advance) == 0) {
        const float scale = 1.0f / kReferenceSize;
        slot->advance = static_cast<float>(advance) * scale;
        slot->minX = static_cast<float>(minX) * scale;
        slot->maxX = static_cast<float>(maxX) * scale;
        slot->minY = static_cast<float>(minY) * scale;
        slot->maxY = static_cast<float>(maxY) * scale;
    }
    slot->provided = TTF_GlyphIsProvided32(face, static_cast<Uint32>(codePoint)) != 0;
    return *slot;
}

float Font::Kerning(char32_t left, char32_t right, FontStyle style) {
    const int kern =
        TTF_GetFontKerningSizeGlyphs32(Face(style), static_cast<Uint32>(left), static_cast<Uint32>(right));
    return static_cast<float>(kern) / kReferenceSize;
}

}  // namespace engine
