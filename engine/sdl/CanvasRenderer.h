#pragma once

#include <SDL2/SDL_render.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix3x2.h"
#include "engine/core/Rect.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/FrameCache.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/GradientRect.h"

namespace engine {

class Font;
class GlyphAtlas;
class GradientRect;
class Graphic;
class Image;
class Material;
class RawImage;
class Text;
struct AtlasGlyph;
struct LaidGlyph;

// Draws the canvas trees with SDL's renderer: root canvases by sorting order, each tree back to front.
// Images become triangles (SDL_RenderGeometry) with the world matrix applied, so rotation, scale, slicing and
// radial fills need no special cases; masks become clip rectangles; shadows are the same geometry shifted and
// tinted; texts are glyph quads out of the atlas, inline sprites sprite quads; gradient rects are flat
// bands, filled per colour. Upright pictures are drawn at the size they were rasterised at (an unscaled,
// nearest-sampled copy), opaque ones without blending; what lies wholly under opaque pictures reaching
// across the screen is not drawn at all (nor rasterised). Material looks come from prepared sprite variants,
// chosen by the material properties MaterialEffects names. Keeps its scratch buffers between frames, so a
// steady frame allocates nothing.
// Main thread only.
class CanvasRenderer {
public:
    CanvasRenderer(SDL_Renderer* renderer, SpriteCache& sprites, GlyphAtlas& glyphs);
    ~CanvasRenderer();

    // Lays out pending canvases, clears the target with the renderer's draw colour and draws them over it
    // (with a frame cache, a frame copied whole from the kept picture is not cleared first: the copy
    // covers it). `screenHeight` is the drawable height in pixels (SDL counts rows from the top).
    // With a frame cache, a frame the same as the last is not drawn while `screenShowsLast` (the screen
    // still shows the last frame drawn); false then: there is nothing to present.
    bool Draw(int screenHeight, bool screenShowsLast = false);
    // Starts rasterising, in the background, pictures a screen not built yet will show, sized and cut as
    // drawing them at those places will ask for.
    void Foresee(const std::vector<ForeseenPicture>& pictures);
    // Forgets the pictures kept from earlier frames (the renderer lost its textures' contents).
    void Forget();

private:
    struct Pass {
        RectFrame frame;  // the graphic's rect and where it is drawn (a shadow's is shifted)
        Color color;
        bool shadow = false;  // colour replaces the texture's colour look (only its shape is used)
    };
    void DrawGraphic(const DrawItem& item, Color color);
    // The passes an item is drawn in (its shadow's first, when it has one showing); how many.
    int PassesOf(const DrawItem& item, Color color, Pass out[2]) const;
    // The id and drawn size of the picture an image or raw image shows (upright: the whole-pixel size of
    // its snapped screen rectangle, so the texture is copied unscaled); false when it shows none.
    bool PictureSize(const Graphic& g, const RectFrame& frame, SpriteRequest& out) const;
    // For an upright plain image with more pixels than the screen, the part of it on screen (`drawn` is
    // where its picture lands in local space).
    void VisiblePart(const Image& image, const Matrix3x2& world, const Rect& drawn, SpriteRequest& out) const;
    // The same for a picture whose edges land on these screen pixels.
    void VisiblePart(float left, float right, float top, float bottom, SpriteRequest& out) const;
    // geometry_ as the quad of a texture holding only a part of the image's picture.
    void PartGeometry(const Image& image, const Pass& pass, const SpriteTexture& tex);
    // The size a tiled image repeats its sprite at, in its local units: the sprite's natural size, made a
    // whole number of pixels each way when upright, so every repeat is a copy of one picture. False when
    // it is not tiled, or has so many repeats that it is drawn stretched instead.
    bool TileOf(const Image& image, const Rect& rect, const Matrix3x2& world, Vector2& tile) const;
    // The width and height in pixels of the local rect once drawn upright with edges on whole pixels.
    Vector2 SnappedSize(const Matrix3x2& world, const Rect& rect) const;
    void DrawImage(Image& image, const Pass& pass);
    // The image's picture once its texture is at hand (a slim one aside).
    void DrawPicture(Image& image, const Pass& pass, const SpriteTexture& tex, const SpriteRequest& size,
                     bool tiled, Vector2 tile);
    // A slim sliced picture: its left and right parts, and its middle columns repeated between them.
    void DrawSlim(const Pass& pass, const SpriteTexture& tex, bool atOwnSize);
    void DrawRawImage(RawImage& raw, const Pass& pass);
    // The pieces of a wrapped raw image whose texture is drawn at its own size, each an unscaled copy.
    void DrawPiecesPixelForPixel(const WrappedQuad* pieces, int count, const SpriteTexture& tex,
                                 const Pass& pass);
    // The repeats of a tiled image whose texture is one repeat at its own size, each a copy on whole
    // pixels from the snapped rect's bottom-left corner (the last column and the top row cut).
    void DrawTiles(const Rect& rect, const SpriteTexture& tex, const Pass& pass);
    // A quad over w x h whole pixels from (left, top) showing as many texels from (tx, ty), one for one.
    void AddTexelCopy(float left, float top, int w, int h, int tx, int ty, const SpriteTexture& tex,
                      SDL_Color color);
    // Sends the texel copies added so far, sampled nearest.
    void FlushCopies(const SpriteTexture& tex, const Pass& pass);
    void DrawText(Text& text, const Pass& pass);
    static Font* FontOf(Text& text);
    const AtlasGlyph& GlyphOf(const Font& font, const LaidGlyph& g, float pixelScale);
    // Puts the glyphs a text draws into the atlas before anything of the frame is drawn.
    void PrepareGlyphs(Text& text, const DrawItem& item);
    void DrawShine(Image& image, const Pass& pass, float location);
    void DrawGradient(GradientRect& gradient, const Pass& pass);
    // Draws the gradient's triangles, with their colours blended across them.
    void DrawGradientMesh(const GradientMesh& mesh, const Pass& pass);
    // Whether the texture, upright and unpadded, has exactly the pixel size it is drawn at.
    static bool DrawnAtOwnSize(const SpriteTexture& tex, const Pass& pass, const SpriteRequest& size);
    // Whether the picture, upright, unmirrored, unpadded and whole, is at most a pixel off the size it is
    // drawn at.
    static bool NearOwnSize(const SpriteTexture& tex, const Pass& pass, const SpriteRequest& size,
                            const Sprite& sprite);
    // Where the local rect lands on screen once its edges are on whole pixels.
    SDL_FRect SnappedRect(const Matrix3x2& world, const Rect& rect) const;
    // Sends geometry_ (local space) through the pass's matrix with `texture` (may be null: a plain colour).
    // `unscaled`: the texture lands pixel for pixel, so it is sampled nearest. `picture`: where the whole
    // picture lands (snapped), when the quad shows a part of it (a bar filled part way); the texture is
    // then laid there at its own size and the quad takes the texels under its pixels.
    void Submit(SDL_Texture* texture, const SpriteTexture& tex, const Pass& pass, bool unscaled = false,
                const SDL_FRect* picture = nullptr);
    // Lays the one upright quad from vertex `first` on over the texture placed at `picture`'s top-left.
    void AlignTexels(const SpriteTexture& tex, const SDL_FRect& picture, size_t first);
    void Flush(SDL_Texture* texture, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    // Adds two triangles sharing the edge a-c (the shape SDL's software renderer turns into one copy), to
    // vertices_ and indices_ or to the given ones.
    void AddQuad(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d);
    static void AddQuad(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d,
                        std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);
    // Four triangles from the middle of an upright quad to its corners (top-left, bottom-left,
    // bottom-right, top-right), which SDL takes for no rectangle.
    static void AddFan(const SDL_Vertex* const corners[4], std::vector<SDL_Vertex>& vertices,
                       std::vector<int>& indices);
    void AddTriangles(const SDL_Vertex* v);
    bool ApplyClip(const DrawItem& item);
    void SetClip(const SDL_Rect* clip);
    SDL_FPoint ToScreenF(const Matrix3x2& m, Vector2 local) const;
    // Rows of the screen, top and bottom in pixels counted from the top.
    struct Rows {
        float top = 0;
        float bottom = 0;
    };
    // Hides (alpha 0 in colors_) every item lying wholly under opaque pictures that reach across the screen.
    void HideCovered();
    // Adds rows to covered_.
    void Cover(Rows rows);
    // Whether the item lies wholly inside covered_.
    bool Hidden(const DrawItem& item) const;
    // Whether the item is a plain picture drawn at full alpha across the screen's whole width, which covers
    // `rows` were its texture opaque; then `out` is its picture's request.
    bool MayCover(const DrawItem& item, Color color, SpriteRequest& out, Rows& rows) const;
    // Starts another thread on the jobs in shading_ (and on GL, the first time, warms the driver up), puts
    // the visible texts' glyphs in the atlas and rasterises the pictures in requests_.
    void Prepare();
    // Waits for the bands in shading_ (at once when none are due).
    void AwaitShading();
    // Draws a plain colour and a texture once, covering no pixel, so that a GL driver that builds its
    // programs on first use does it now, while a first screen's pictures and bands are still being made,
    // and not in the first present.
    void WarmUp();

    SDL_Renderer* renderer_;
    SpriteCache& sprites_;
    GlyphAtlas& glyphs_;
    float screenWidth_ = 0;
    float screenHeight_ = 0;
    bool software_ = false;              // SDL's software renderer
    bool warm_ = false;                  // WarmUp done
    std::unique_ptr<FrameCache> cache_;  // not on SDL's software renderer
    bool clipOn_ = false;
    SDL_Rect clip_{};

    std::vector<Canvas*> canvases_;
    std::vector<DrawItem> items_;
    std::vector<Color> colors_;
    std::vector<SpriteRequest> requests_;
    std::vector<Rows> covered_;  // by opaque pictures this frame, merged
    std::vector<UiVertex> geometry_;
    std::vector<const GradientRect*> shading_;  // gradients of this frame whose bands are due
    std::thread shadingThread_;                 // working them out
    std::vector<SDL_FRect> bands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
