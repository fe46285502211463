#include "engine/sdl/GlyphAtlas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Small pages, so a screen's glyphs sit on few of them and a page of screens no longer shown is dropped soon;
// a glyph too large for one gets a page of its own size.
constexpr int kPageSize = 256;
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 256;
constexpr int kGap = 1;  // keeps linear filtering from bleeding a neighbour in
// A page none of whose glyphs was asked for in this many frames (three seconds) is of no screen shown now;
// pages are looked over once a second.
constexpr uint64_t kIdleFrames = 180;
constexpr uint64_t kSweepFrames = 60;
}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_WasInit() <= 0 && TTF_Init() != 0)
        Log::Error(std::string("Cannot start the font library: ") + TTF_GetError());
}

GlyphAtlas::~GlyphAtlas() {
    Clear();
    for (auto& [key, open] : fonts_)
        if (open.font) TTF_CloseFont(open.font);
}

void GlyphAtlas::Clear() {
    for (Page& p : pages_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    pages_.clear();
    open_ = -1;
    for (auto& [key, face] : faces_) face.glyphs.clear();
}

size_t GlyphAtlas::pages() const {
    return static_cast<size_t>(
        std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture; }));
}

void GlyphAtlas::BeginFrame() {
    if (++frame_ % kSweepFrames != 0) return;
    for (size_t slot = 0; slot < pages_.size(); ++slot) {
        Page& p = pages_[slot];
        if (!p.texture || p.lastUsed + kIdleFrames >= frame_) continue;
        Forget(static_cast<int>(slot));
        SDL_DestroyTexture(p.texture);
        p.texture = nullptr;
        if (open_ == static_cast<int>(slot)) open_ = -1;
    }
}

void GlyphAtlas::Forget(int slot) {
    for (auto& [key, face] : faces_)
        std::erase_if(face.glyphs, [slot](const auto& kept) { return kept.second.pageSlot == slot; });
}

int GlyphAtlas::NewPage(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return -1;
    ++texturesCreated_;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Not cleared: each glyph brings the transparent texels around it (see Upload).
    auto free = std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return !p.texture; });
    if (free == pages_.end()) free = pages_.insert(pages_.end(), Page{});
    *free = Page{texture, width, height, 0, 0, 0, frame_};
    return static_cast<int>(free - pages_.begin());
}

int GlyphAtlas::PixelSize(float size) {
    const int px = static_cast<int>(std::lround(size));
    return std::clamp(px, kMinPixels, kMaxPixels);
}

GlyphAtlas::Face* GlyphAtlas::OpenFace(const std::string& path, FontStyle style, int pixelSize) {
    auto found = faces_.find(FaceKeyView{path, static_cast<int>(style), pixelSize});
    if (found != faces_.end()) return found->second.open ? &found->second : nullptr;
    Face& face = faces_[FaceKey{path, static_cast<int>(style), pixelSize}];
    face.size = pixelSize;
    auto [opened, fresh] = fonts_.try_emplace(FaceKey{path, static_cast<int>(style), 0});
    if (fresh) {
        OpenFont& open = opened->second;
        // Sizes are in pixels of the line, as the layout measured them; TTF sizes are points at 72 dpi.
        open.font = TTF_OpenFont(path.c_str(), pixelSize);
        if (!open.font) {
            Log::Error("Cannot open font \"" + path + "\": " + TTF_GetError());
            return nullptr;
        }
        open.size = pixelSize;
        TTF_SetFontHinting(open.font, TTF_HINTING_NONE);
        TTF_SetFontStyle(open.font, Font::TtfStyleFlags(style));
        // Lines are shaped and ordered before they get here; SDL_ttf must not reorder them again.
        TTF_SetFontDirection(open.font, TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(open.font, "Zyyy");
    }
    if (!opened->second.font) return nullptr;  // the file failed to open before (logged then)
    face.open = &opened->second;
    TTF_Font* font = SizedFont(face);
    if (!font) {
        face.open = nullptr;
        return nullptr;
    }
    face.ascent = TTF_FontAscent(font);
    return &face;
}

TTF_Font* GlyphAtlas::SizedFont(Face& face) {
    OpenFont& open = *face.open;
    if (open.size != face.size) {
        if (TTF_SetFontSize(open.font, face.size) != 0) {
            Log::Error(std::string("Cannot set a font to ") + std::to_string(face.size) +
                       " pixels: " + TTF_GetError());
            return nullptr;
        }
        open.size = face.size;
    }
    return open.font;
}

bool GlyphAtlas::Pack(int w, int h, int& slot, int& x, int& y) {
    x = 0;
    y = 0;
    if (w + kGap > kPageSize || h + kGap > kPageSize) {
        slot = NewPage(w + kGap, h + kGap);
        return slot >= 0;
    }
    if (open_ >= 0) {
        Page& p = pages_[static_cast<size_t>(open_)];
        if (p.shelfX + w + kGap > kPageSize) {  // next shelf
            p.shelfY += p.shelfHeight + kGap;
            p.shelfX = 0;
            p.shelfHeight = 0;
        }
        if (p.shelfY + h + kGap <= kPageSize) {
            slot = open_;
            x = p.shelfX;
            y = p.shelfY;
            p.shelfX += w + kGap;
            p.shelfHeight = std::max(p.shelfHeight, h);
            return true;
        }
    }
    open_ = NewPage(kPageSize, kPageSize);
    if (open_ < 0) return false;
    Page& p = pages_[static_cast<size_t>(open_)];
    slot = open_;
    p.shelfX = w + kGap;
    p.shelfHeight = h;
    return true;
}

void GlyphAtlas::Upload(SDL_Texture* page, const AtlasGlyph& g, const uint8_t* pixels, int pitch) {
    // The glyph with a ring of transparent texels, which is all that filtering reads beside it: a fresh
    // page's texels are undefined on some renderers, and clearing whole pages costs a quarter megabyte
    // each. The ring lies in the gaps between glyphs and shelves, so it never covers another glyph.
    const int x0 = std::max(0, g.x - kGap), y0 = std::max(0, g.y - kGap);
    const int x1 = std::min(g.pageWidth, g.x + g.width + kGap),
              y1 = std::min(g.pageHeight, g.y + g.height + kGap);
    const SDL_Rect area{x0, y0, x1 - x0, y1 - y0};
    ring_.assign(static_cast<size_t>(area.w) * static_cast<size_t>(area.h), 0);
    for (int y = 0; y < g.height; ++y)
        std::memcpy(ring_.data() + static_cast<size_t>(g.y - y0 + y) * area.w + (g.x - x0),
                    pixels + static_cast<ptrdiff_t>(y) * pitch, static_cast<size_t>(g.width) * 4);
    SDL_UpdateTexture(page, &area, ring_.data(), area.w * 4);
}

const AtlasGlyph& GlyphAtlas::Glyph(const std::string& path, FontStyle style, int pixelSize, char32_t cp) {
    Face* face = OpenFace(path, style, std::clamp(pixelSize, kMinPixels, kMaxPixels));
    if (!face) return none_;
    auto found = face->glyphs.find(cp);
    if (found != face->glyphs.end()) {
        if (found->second.pageSlot >= 0)
            pages_[static_cast<size_t>(found->second.pageSlot)].lastUsed = frame_;
        return found->second;
    }
    AtlasGlyph& g = face->glyphs[cp];
    TTF_Font* font = SizedFont(*face);
    if (!font) return g;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minX, &maxX, &minY, &maxY, &advance);
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (!rendered) return g;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return g;
    // Crop to the inked pixels so pages hold no empty rows.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if (row[x] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    int slot = -1, px = 0, py = 0;
    if (x1 >= x0 && Pack(x1 - x0 + 1, y1 - y0 + 1, slot, px, py)) {
        Page& page = pages_[static_cast<size_t>(slot)];
        page.lastUsed = frame_;
        g.page = page.texture;
        g.pageSlot = slot;
        g.x = px;
        g.y = py;
        g.width = x1 - x0 + 1;
        g.height = y1 - y0 + 1;
        // The rendered surface starts at the pen, or at the glyph's left edge when it reaches left of the
        // pen, and its top row is the font's ascent above the baseline.
        g.left = std::min(0, minX) + x0;
        g.top = face->ascent - y0;
        g.pageWidth = page.width;
        g.pageHeight = page.height;
        g.empty = false;
        Upload(page.texture, g, static_cast<const uint8_t*>(argb->pixels) + y0 * argb->pitch + x0 * 4,
               argb->pitch);
    }
    SDL_FreeSurface(argb);
    return g;
}

}  // namespace engine
