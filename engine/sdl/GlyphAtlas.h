#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/text/Font.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Where one rendered glyph sits in an atlas page and how it is placed against the pen: its bitmap's top-left
// corner is `left` pixels right of the pen and `top` pixels above the baseline.
struct AtlasGlyph {
    SDL_Texture* page = nullptr;
    int pageSlot = -1;  // the atlas's own index of the page
    int x = 0, y = 0, width = 0, height = 0;
    int left = 0, top = 0;
    int pageWidth = 0, pageHeight = 0;
    bool empty = true;  // nothing to draw (a space, or a glyph the font lacks and renders as nothing)
};

// Glyph bitmaps of each font file, face and pixel size, packed into shared atlas textures so a frame of text
// is a few texture copies and never creates a texture once every glyph on screen has been seen. Glyphs are
// drawn one by one, left to right, with no shaping of their own: right-to-left lines arrive already in visual
// order. A page none of whose glyphs was drawn for a few seconds is dropped, so the pages held are those of
// the screens shown lately. Owns the fonts it opens and the pages. Main thread only.
class GlyphAtlas {
public:
    explicit GlyphAtlas(SDL_Renderer* renderer);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph of `codePoint` in the font file at `path`, face `style`, `pixelSize` pixels high (clamped to
    // a sensible range); rendered and packed on first use. Valid until the next frame begins.
    const AtlasGlyph& Glyph(const std::string& path, FontStyle style, int pixelSize, char32_t codePoint);

    // The pixel size a glyph of `size` is rendered at (the nearest whole size, within the supported range).
    static int PixelSize(float size);
    uint64_t texturesCreated() const { return texturesCreated_; }
    // The pages held now.
    size_t pages() const;
    // A new frame: pages idle for long are dropped.
    void BeginFrame();
    // Drops every page and glyph (fonts stay open).
    void Clear();

private:
    // A font file's face, opened once and set to each pixel size as glyphs of it are rendered: each size
    // opened on its own would hold its own copy of the file's tables.
    struct OpenFont {
        _TTF_Font* font = nullptr;
        int size = 0;  // the size it is set to now
    };
    struct Face {
        OpenFont* open = nullptr;  // null: the file cannot be opened
        int size = 0;
        int ascent = 0;
        std::unordered_map<char32_t, AtlasGlyph> glyphs;
    };
    struct Page {
        SDL_Texture* texture = nullptr;  // null: a slot free for a new page
        int width = 0, height = 0;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
        uint64_t lastUsed = 0;  // the frame one of its glyphs was last asked for in
    };
    struct FaceKey {
        std::string path;
        int style = 0, size = 0;
    };
    struct FaceKeyView {
        std::string_view path;
        int style = 0, size = 0;
    };
    // Looks faces up by a view of the path, so drawing a glyph copies no string.
    struct FaceLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::tuple<std::string_view, int, int>(a.path, a.style, a.size) <
                   std::tuple<std::string_view, int, int>(b.path, b.style, b.size);
        }
    };

    Face* OpenFace(const std::string& path, FontStyle style, int pixelSize);
    // The face's font set to the face's size; null when it cannot be.
    static _TTF_Font* SizedFont(Face& face);
    bool Pack(int w, int h, int& slot, int& x, int& y);
    // Forgets every glyph on the page in `slot`.
    void Forget(int slot);
    // The slot of a new empty page of that size (a free slot when there is one); -1 when no texture can be
    // made.
    int NewPage(int width, int height);
    // Puts the glyph's pixels (rows `pitch` bytes apart) at its place in the page.
    void Upload(SDL_Texture* page, const AtlasGlyph& g, const uint8_t* pixels, int pitch);

    SDL_Renderer* renderer_;
    std::map<FaceKey, Face, FaceLess> faces_;
    std::map<FaceKey, OpenFont, FaceLess> fonts_;  // by file and style (size 0)
    std::vector<Page> pages_;
    int open_ = -1;  // the page being filled
    uint64_t frame_ = 1;
    AtlasGlyph none_;
    std::vector<uint32_t> ring_;  // a glyph on its way to its page
    uint64_t texturesCreated_ = 0;
};

}  // namespace engine
