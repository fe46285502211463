#include "engine/sdl/CanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/core/Object.h"
#include "engine/sdl/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GradientRect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/MaterialEffects.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// The shine band: its half width as a share of the image's width, and its strength.
constexpr float kShineHalfWidth = 0.1f;
constexpr float kShineStrength = 0.6f;

Uint8 Byte(float v) {
    return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f);  // to nearest; lround is slow per vertex
}
SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}
// SDL's software renderer relinks a texture's blit (a heap call) whenever the texture's colour or alpha
// modulation turns on or off. A glyph page serves white and tinted, opaque and faded texts in one frame:
// its draws always modulate both, one level short of white and opaque at most (not to be seen).
SDL_Color AlwaysModulated(SDL_Color c) {
    if (c.r == 255 && c.g == 255 && c.b == 255) c.r = 254;
    if (c.a == 255) c.a = 254;
    return c;
}

float ScaleX(const Matrix3x2& m) {
    return std::hypot(m.a, m.b);
}
float ScaleY(const Matrix3x2& m) {
    return std::hypot(m.c, m.d);
}

Color FromRgba(uint32_t rgba) {
    return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f,
            static_cast<float>((rgba >> 16) & 0xFF) / 255.0f, static_cast<float>((rgba >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgba & 0xFF) / 255.0f};
}

// Whether the material sets the effect property `name` (an effect the game named no property for is off).
bool Has(const Material& m, const std::string& name) {
    return !name.empty() && m.HasProperty(name);
}

// The prepared look a material asks for (plain when it has no property the renderer knows).
SpriteVariant LookOf(const Material* m) {
    SpriteVariant v;
    if (!m) return v;
    const MaterialEffectNames& names = MaterialEffects::Names();
    if (Has(*m, names.outlineAlpha)) return {SpriteLook::Outline};
    if (Has(*m, names.brightness) || Has(*m, names.greyscaleAmount) || Has(*m, names.greyscaleTint)) {
        v.look = SpriteLook::Recolored;
        v.brightness = m->GetFloat(names.brightness, 1);
        v.luminosity = m->GetFloat(names.greyscaleAmount, 0);
        v.tint = m->GetColor(names.greyscaleTint, Color::white());
        if (v.brightness == 1 && v.luminosity == 0) v.look = SpriteLook::Plain;
    }
    return v;
}

bool Upright(const Matrix3x2& m) {
    return m.b == 0 && m.c == 0;
}

// The texture coordinate that makes SDL take texel `at` of `size` (positions count in whole texels).
// SDL's software renderer cuts coordinates down to whole texels: a quarter texel in keeps the cut on the
// texel meant, and nearest sampling takes the same one. SDL refuses coordinates past 1, and the far edge is
// exact there.
float TexelCoordinate(float at, int size) {
    return std::min(1.0f, (at + 0.25f) / static_cast<float>(std::max(1, size)));
}

// The width of the whole picture a texture draws (a slim one's middle repeats across it).
int DrawnWidth(const SpriteTexture& tex) {
    return tex.slim() ? tex.drawnWidth : tex.width;
}

// Whether the sprite's texture can be laid on screen as it is: the sprite is its whole file (not a part of
// a sheet), drawn upright and mirrored neither way.
bool LaidAsItIs(const Sprite& sprite, const Matrix3x2& m) {
    return sprite.uv.x == 0 && sprite.uv.y == 0 && sprite.uv.width == 1 && sprite.uv.height == 1 &&
           Upright(m) && m.a > 0 && m.d > 0;
}

// Where an image's picture lands inside its rect.
Rect DrawnRect(const Image& image, const Rect& rect) {
    return image.preserveAspect()
               ? FillGeometry::PreserveAspect(rect, image.transform().pivot(), image.sprite()->size())
               : rect;
}
}  // namespace

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, SpriteCache& sprites, GlyphAtlas& glyphs)
    : renderer_(renderer), sprites_(sprites), glyphs_(glyphs) {
    items_.reserve(1024);
    colors_.reserve(1024);
    requests_.reserve(1024);
    covered_.reserve(16);
    shading_.reserve(64);
    geometry_.reserve(256);
    bands_.reserve(1024);
    vertices_.reserve(4096);
    indices_.reserve(6144);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Only a renderer that fills on the GPU's terms (GL, even rasterised on the CPU) gains from the
    // composed layers; SDL's software renderer draws each call cheaper than it would be compared.
    if (!software_ && SDL_RenderTargetSupported(renderer_)) cache_ = std::make_unique<FrameCache>(renderer_);
}

CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::Forget() {
    if (cache_) cache_->Forget();
}

SDL_FPoint CanvasRenderer::ToScreenF(const Matrix3x2& m, Vector2 local) const {
    const Vector2 p = m.MultiplyPoint(local);
    return {p.x, screenHeight_ - p.y};
}

bool CanvasRenderer::Draw(int screenHeight, bool screenShowsLast) {
    screenHeight_ = static_cast<float>(screenHeight);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    screenWidth_ = static_cast<float>(width);
    sprites_.BeginFrame();
    glyphs_.BeginFrame();
    if (cache_) {
        SDL_Color clear{0, 0, 0, 255};
        SDL_GetRenderDrawColor(renderer_, &clear.r, &clear.g, &clear.b, &clear.a);
        cache_->Begin(width, screenHeight, clear);
    } else {
        SDL_RenderClear(renderer_);
    }
    Canvas::UpdateCanvases();
    canvases_.clear();
    for (Canvas* c : Canvas::all())
        if (c->isRootCanvas()) canvases_.push_back(c);
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer (a frame allocates nothing).
    for (size_t i = 1; i < canvases_.size(); ++i)
        for (size_t j = i; j > 0 && canvases_[j - 1]->sortingOrder() > canvases_[j]->sortingOrder(); --j)
            std::swap(canvases_[j - 1], canvases_[j]);
    // One walk of every canvas gives every frame, group alpha and clip; then the pictures and glyphs they
    // need, so a screen of new pictures is rasterised at once and no glyph reaches an atlas page after
    // draws from that page were queued (which makes a GPU renderer stop and wait mid-frame).
    items_.clear();
    for (Canvas* c : canvases_) c->CollectDrawList(items_);
    colors_.clear();
    for (const DrawItem& item : items_) {
        Color color = item.graphic->color() * item.graphic->tint();
        color.a *= item.groupAlpha;
        colors_.push_back(color);
    }
    HideCovered();
    requests_.clear();
    shading_.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        const DrawItem& item = items_[i];
        const Color color = colors_[i];
        if (color.a <= 0) continue;
        SpriteRequest r;
        if (PictureSize(*item.graphic, item.frame, r)) {
            r.inLook = LookOf(item.graphic->activeMaterial()).look != SpriteLook::Plain;
            requests_.push_back(r);
        }
        if (item.graphic->kind() != GraphicKind::Gradient) continue;
        const auto* gradient = static_cast<const GradientRect*>(item.graphic);
        // Only the software renderer's upright gradients are drawn from bands (see DrawGradient).
        if (software_ && Upright(item.frame.world) && !gradient->GeometryReady())
            shading_.push_back(gradient);
    }
    Prepare();
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].graphic->kind() == GraphicKind::Gradient) AwaitShading();
        DrawGraphic(items_[i], colors_[i]);
    }
    AwaitShading();
    const bool drawn = !cache_ || cache_->End(screenShowsLast);
    if (clipOn_ && !cache_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    sprites_.Trim();
    return drawn;
}

void CanvasRenderer::HideCovered() {
    // Top down: rows of the screen covered edge to edge by pictures known to be opaque hide what lies
    // wholly inside them (everything, once all rows are): neither drawn, nor rasterised, nor kept drawn in
    // the sprite cache. A cover neither held nor kept on disk hides from the frame after the one that
    // rasterises it.
    covered_.clear();
    for (size_t i = items_.size(); i-- > 0;) {
        if (colors_[i].a <= 0) continue;
        if (Hidden(items_[i])) {
            colors_[i].a = 0;
            continue;
        }
        SpriteRequest cover;
        Rows rows;
        if (MayCover(items_[i], colors_[i], cover, rows) && sprites_.KnownOpaque(cover)) Cover(rows);
    }
}

void CanvasRenderer::Cover(Rows rows) {
    // Kept merged: disjoint, each as wide as the rows met so far allow.
    for (size_t k = 0; k < covered_.size();) {
        const Rows& c = covered_[k];
        if (c.bottom < rows.top || c.top > rows.bottom) {
            ++k;
            continue;
        }
        rows = {std::min(rows.top, c.top), std::max(rows.bottom, c.bottom)};
        covered_.erase(covered_.begin() + static_cast<std::ptrdiff_t>(k));
    }
    covered_.push_back(rows);
}

bool CanvasRenderer::Hidden(const DrawItem& item) const {
    if (covered_.empty()) return false;
    auto inside = [&](float top, float bottom) {
        return std::any_of(covered_.begin(), covered_.end(),
                           [&](const Rows& c) { return c.top <= top && bottom <= c.bottom; });
    };
    if (inside(0, screenHeight_)) return true;
    // Otherwise only what draws inside its rect: a picture without a shadow or an outline.
    const Graphic& g = *item.graphic;
    if (g.kind() == GraphicKind::Image) {
        const Material* m = static_cast<const Image&>(g).activeMaterial();
        if (LookOf(m).look == SpriteLook::Outline) return false;
    } else if (g.kind() != GraphicKind::RawImage) {
        return false;
    }
    if (const auto* shadow = g.gameObject().GetComponent<Shadow>(); shadow && shadow->enabled()) return false;
    const Rect& r = item.frame.rect;
    const Matrix3x2& m = item.frame.world;
    float top = screenHeight_, bottom = 0;
    for (const Vector2 corner : {Vector2{r.x, r.y}, {r.xMax(), r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}}) {
        const float y = ToScreenF(m, corner).y;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return inside(std::floor(top), std::ceil(bottom));
}

bool CanvasRenderer::MayCover(const DrawItem& item, Color color, SpriteRequest& out, Rows& rows) const {
    const Graphic& g = *item.graphic;
    const Matrix3x2& world = item.frame.world;
    if (ToSdl(color).a != 255 || !Upright(world)) return false;
    Rect drawn = item.frame.rect;
    if (g.kind() == GraphicKind::Image) {
        const auto& image = static_cast<const Image&>(g);
        const Sprite* sprite = image.sprite();
        Vector2 tile;
        const bool tiled = TileOf(image, drawn, world, tile);
        if (!sprite || (image.type() != ImageType::Simple && !tiled) ||
            LookOf(image.activeMaterial()).look != SpriteLook::Plain)
            return false;
        const Rect& uv = sprite->uv;
        if (uv.x != 0 || uv.y != 0 || uv.width != 1 || uv.height != 1) return false;
        if (!tiled) drawn = DrawnRect(image, drawn);
    } else if (g.kind() != GraphicKind::RawImage || static_cast<const RawImage&>(g).texture().empty()) {
        return false;
    }
    // Edge to edge across the screen, as drawn (snapped to whole pixels) and as clipped.
    const SDL_FPoint p0 = ToScreenF(world, {drawn.x, drawn.y}),
                     p1 = ToScreenF(world, {drawn.xMax(), drawn.yMax()});
    float left = std::round(std::min(p0.x, p1.x)), right = std::round(std::max(p0.x, p1.x));
    rows = {std::round(std::min(p0.y, p1.y)), std::round(std::max(p0.y, p1.y))};
    if (item.clipped) {
        const Rect& c = item.clip;
        left = std::max(left, c.x);
        right = std::min(right, c.xMax());
        rows = {std::max(rows.top, screenHeight_ - c.yMax()), std::min(rows.bottom, screenHeight_ - c.y)};
    }
    if (left > 0 || right < screenWidth_ || rows.bottom <= rows.top) return false;
    return PictureSize(g, item.frame, out);
}

void CanvasRenderer::Prepare() {
    // On SDL's software renderer a new screen (the first frame, a resize) has its gradients' bands worked
    // out beside its pictures and the drawing up to its first gradient: nothing else touches those
    // graphics meanwhile.
    if (!shading_.empty())
        shadingThread_ = std::thread([this] {
            for (const GradientRect* gradient : shading_) gradient->PrepareGeometry();
        });
    if (cache_ && !warm_) WarmUp();
    for (size_t i = 0; i < items_.size(); ++i)
        if (colors_[i].a > 0 && items_[i].graphic->kind() == GraphicKind::Text)
            PrepareGlyphs(static_cast<Text&>(*items_[i].graphic), items_[i]);
    sprites_.Prefetch(requests_);
}

void CanvasRenderer::WarmUp() {
    warm_ = true;
    SDL_Texture* picture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!picture) return;
    const uint32_t white = 0xFFFFFFFF;
    SDL_UpdateTexture(picture, nullptr, &white, 4);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer_, &blend);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Triangles without area over the target as it is: no pixel changes, and no switch of target makes
    // the driver carry out what is queued (the clear) early, beside the pictures still in memory.
    const SDL_Vertex point{{0, 0}, {255, 255, 255, 255}, {0, 0}};
    const SDL_Vertex none[3] = {point, point, point};
    SDL_RenderGeometry(renderer_, nullptr, none, 3, nullptr, 0);
    SDL_RenderGeometry(renderer_, picture, none, 3, nullptr, 0);
    SDL_RenderFlush(renderer_);  // the driver sees the draws now
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_DestroyTexture(picture);
}

void CanvasRenderer::AwaitShading() {
    if (shadingThread_.joinable()) shadingThread_.join();
}

bool CanvasRenderer::ApplyClip(const DrawItem& item) {
    const Rect& clip = item.clip;
    if (!item.clipped) {
        if (clipOn_) SetClip(nullptr);
        clipOn_ = false;
        return true;
    }
    const int x0 = static_cast<int>(std::floor(clip.x)), x1 = static_cast<int>(std::ceil(clip.xMax()));
    const int top = static_cast<int>(std::floor(screenHeight_ - clip.yMax()));
    const int bottom = static_cast<int>(std::ceil(screenHeight_ - clip.y));
    const SDL_Rect r{x0, top, x1 - x0, bottom - top};
    if (r.w <= 0 || r.h <= 0) return false;  // masked away entirely
    if (!clipOn_ || r.x != clip_.x || r.y != clip_.y || r.w != clip_.w || r.h != clip_.h) {
        SetClip(&r);
        clip_ = r;
        clipOn_ = true;
    }
    return true;
}

void CanvasRenderer::VisiblePart(const Image& image, const Matrix3x2& world, const Rect& drawn,
                                 SpriteRequest& out) const {
    const Rect& uv = image.sprite()->uv;
    const bool whole = uv.x == 0 && uv.y == 0 && uv.width == 1 && uv.height == 1;
    if (image.type() != ImageType::Simple || !whole || !Upright(world) || world.a <= 0 || world.d <= 0)
        return;
    const SDL_FPoint p0 = ToScreenF(world, {drawn.x, drawn.y}),
                     p1 = ToScreenF(world, {drawn.xMax(), drawn.yMax()});
    VisiblePart(std::round(p0.x), std::round(p1.x), std::round(p1.y), std::round(p0.y), out);
}

void CanvasRenderer::VisiblePart(float left, float right, float top, float bottom, SpriteRequest& out) const {
    // Cut only across what is larger than the screen: a layer wider than the screen (for wider screens)
    // that slides up or down keeps its part, and a smaller picture sliding in is rasterised whole once.
    const bool wider = right - left > screenWidth_, taller = bottom - top > screenHeight_;
    if (!wider && !taller) return;
    const float x0 = wider ? std::max(left, 0.0f) : left, x1 = wider ? std::min(right, screenWidth_) : right;
    const float y0 = taller ? std::max(top, 0.0f) : top,
                y1 = taller ? std::min(bottom, screenHeight_) : bottom;
    if (x1 <= x0 || y1 <= y0) return;
    out.visibleX = static_cast<int>(x0 - left);
    out.visibleY = static_cast<int>(y0 - top);
    out.visibleWidth = static_cast<int>(x1 - x0);
    out.visibleHeight = static_cast<int>(y1 - y0);
}

void CanvasRenderer::Foresee(const std::vector<ForeseenPicture>& pictures) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    screenWidth_ = static_cast<float>(width);
    screenHeight_ = static_cast<float>(height);
    requests_.clear();
    for (const ForeseenPicture& p : pictures) {
        // The same rounding as an upright plain image drawn there.
        const float left = std::round(p.x), right = std::round(p.x + p.width);
        const float top = std::round(p.y), bottom = std::round(p.y + p.height);
        SpriteRequest& r = requests_.emplace_back();
        r.id = p.id;
        r.pixelWidth = right - left;
        r.pixelHeight = bottom - top;
        VisiblePart(left, right, top, bottom, r);
    }
    sprites_.PrefetchInBackground(requests_);
    requests_.clear();
}

void CanvasRenderer::PartGeometry(const Image& image, const Pass& pass, const SpriteTexture& tex) {
    // The quad of the rasterised part alone, at the same pixels as the whole picture would cover.
    const Rect drawn = DrawnRect(image, pass.frame.rect);
    const Matrix3x2& world = pass.frame.world;
    const SDL_FPoint p0 = ToScreenF(world, {drawn.x, drawn.y}),
                     p1 = ToScreenF(world, {drawn.xMax(), drawn.yMax()});
    const float x0 = std::round(p0.x) + static_cast<float>(tex.partX);
    const float y0 = std::round(p1.y) + static_cast<float>(tex.partY);
    const float x1 = x0 + static_cast<float>(tex.width), y1 = y0 + static_cast<float>(tex.height);
    auto localX = [&](float x) { return drawn.x + (x - p0.x) / (p1.x - p0.x) * drawn.width; };
    auto localY = [&](float y) { return drawn.y + (p0.y - y) / (p0.y - p1.y) * drawn.height; };
    geometry_.clear();
    FillGeometry::Simple({localX(x0), localY(y1), localX(x1) - localX(x0), localY(y0) - localY(y1)},
                         {0, 0, 1, 1}, geometry_);
}

bool CanvasRenderer::TileOf(const Image& image, const Rect& rect, const Matrix3x2& world,
                            Vector2& tile) const {
    const Sprite* sprite = image.sprite();
    if (image.type() != ImageType::Tiled || !sprite) return false;
    tile = sprite->size();
    if (Upright(world) && rect.width > 0 && rect.height > 0) {
        // As many repeats across the snapped rect as across the rect, each a whole number of pixels: a
        // repeat as tall as the rect stays exactly as tall as it is drawn.
        const SDL_FRect snapped = SnappedRect(world, rect);
        const float pixelsX = std::max(1.0f, std::round(snapped.w * tile.x / rect.width));
        const float pixelsY = std::max(1.0f, std::round(snapped.h * tile.y / rect.height));
        tile = {pixelsX / ScaleX(world), pixelsY / ScaleY(world)};
    }
    return FillGeometry::Tileable(rect, tile);
}

Vector2 CanvasRenderer::SnappedSize(const Matrix3x2& world, const Rect& rect) const {
    if (!Upright(world)) return {rect.width * ScaleX(world), rect.height * ScaleY(world)};
    const SDL_FRect snapped = SnappedRect(world, rect);
    return {snapped.w, snapped.h};
}

bool CanvasRenderer::PictureSize(const Graphic& g, const RectFrame& frame, SpriteRequest& out) const {
    const Matrix3x2& world = frame.world;
    const Rect& rect = frame.rect;
    if (g.kind() == GraphicKind::Image) {
        const auto& image = static_cast<const Image&>(g);
        const Sprite* sprite = image.sprite();
        if (!sprite) return false;
        out.id = sprite->id;
        if (image.type() == ImageType::Sliced && Upright(world) && sprite->border.any()) {
            // Composed whole at the drawn size, so it too is one unscaled copy.
            const Vector2 pixels = SnappedSize(world, rect);
            out.pixelWidth = pixels.x;
            out.pixelHeight = pixels.y;
            out.sliceScale = ScaleX(world);
            out.border = sprite->border;
        } else if (image.type() == ImageType::Sliced) {
            out.pixelWidth = sprite->width * ScaleX(world);
            out.pixelHeight = sprite->height * ScaleY(world);
        } else if (Vector2 tile; TileOf(image, rect, world, tile)) {
            // One repeat.
            out.pixelWidth = tile.x * ScaleX(world) / std::max(1e-6f, sprite->uv.width);
            out.pixelHeight = tile.y * ScaleY(world) / std::max(1e-6f, sprite->uv.height);
        } else {
            const Rect drawn = DrawnRect(image, rect);
            const Vector2 pixels = SnappedSize(world, drawn);
            out.pixelWidth = pixels.x / std::max(1e-6f, sprite->uv.width);
            out.pixelHeight = pixels.y / std::max(1e-6f, sprite->uv.height);
            VisiblePart(image, world, drawn, out);
        }
        return true;
    }
    if (g.kind() == GraphicKind::RawImage) {
        const auto& raw = static_cast<const RawImage&>(g);
        if (raw.texture().empty()) return false;
        // The texture repeats across the rect: one repeat is the rect's size over the rectangle's size, and
        // a rectangle past one repeat shows one repeat stretched over the rect (as its quads are cut).
        const Rect uv = raw.uvRect();
        const Vector2 pixels = SnappedSize(world, rect);
        out.id = raw.texture();
        out.pixelWidth = pixels.x / std::clamp(std::abs(uv.width), 1e-6f, 1.0f);
        out.pixelHeight = pixels.y / std::clamp(std::abs(uv.height), 1e-6f, 1.0f);
        return true;
    }
    return false;
}

void CanvasRenderer::DrawGraphic(const DrawItem& item, Color color) {
    Graphic& g = *item.graphic;
    if (color.a <= 0 || g.kind() == GraphicKind::Other) return;
    if (!ApplyClip(item)) return;
    auto draw = [&](const Pass& pass) {
        switch (g.kind()) {
            case GraphicKind::Image:
                DrawImage(static_cast<Image&>(g), pass);
                break;
            case GraphicKind::RawImage:
                DrawRawImage(static_cast<RawImage&>(g), pass);
                break;
            case GraphicKind::Text:
                DrawText(static_cast<Text&>(g), pass);
                break;
            case GraphicKind::Gradient:
                DrawGradient(static_cast<GradientRect&>(g), pass);
                break;
            case GraphicKind::Other:
                break;
        }
    };
    Pass passes[2];
    const int count = PassesOf(item, color, passes);
    for (int p = 0; p < count; ++p) draw(passes[p]);
}

int CanvasRenderer::PassesOf(const DrawItem& item, Color color, Pass out[2]) const {
    const Graphic& g = *item.graphic;
    int count = 0;
    if (const auto* shadow = g.gameObject().GetComponent<Shadow>(); shadow && shadow->enabled()) {
        Pass pass{item.frame, shadow->effectColor(), true};
        if (shadow->useGraphicAlpha()) pass.color.a *= color.a;
        // The distance is in canvas units: scale it like the canvas does.
        const float scale = g.canvas() ? g.canvas()->scaleFactor() : 1;
        pass.frame.world.tx += shadow->effectDistance().x * scale;
        pass.frame.world.ty += shadow->effectDistance().y * scale;
        if (pass.color.a > 0) out[count++] = pass;
    }
    out[count++] = Pass{item.frame, color, false};
    return count;
}

void CanvasRenderer::SetClip(const SDL_Rect* clip) {
    if (cache_)
        cache_->SetClip(clip);
    else
        SDL_RenderSetClipRect(renderer_, clip);
}

void CanvasRenderer::Flush(SDL_Texture* texture, SDL_BlendMode blend) {
    if (vertices_.empty()) return;
    if (cache_) {
        cache_->Add(texture, blend, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                    static_cast<int>(indices_.size()));
        vertices_.clear();
        indices_.clear();
        return;
    }
    // Textures are shared between looks (the silhouette serves shadows and the additive shine).
    if (texture) SDL_SetTextureBlendMode(texture, blend);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void CanvasRenderer::AlignTexels(const SpriteTexture& tex, const SDL_FRect& picture, size_t first) {
    // One upright quad, as AddQuad orders it (top-left, bottom-left, bottom-right, top-right), unmirrored.
    if (vertices_.size() != first + 4) return;
    const SDL_Vertex& topLeft = vertices_[first];
    const SDL_Vertex& bottomRight = vertices_[first + 2];
    if (topLeft.tex_coord.x > bottomRight.tex_coord.x || topLeft.tex_coord.y > bottomRight.tex_coord.y)
        return;
    // The texture lies at its own size from the picture's top-left; the quad keeps within both (a
    // texture a pixel off loses or leaves that pixel rather than spill past the rect).
    const float w = static_cast<float>(std::max(1, tex.width)),
                h = static_cast<float>(std::max(1, tex.height));
    for (size_t i = first; i < vertices_.size(); ++i) {
        SDL_Vertex& v = vertices_[i];
        v.position = {std::min(v.position.x, picture.x + w), std::min(v.position.y, picture.y + h)};
        v.tex_coord = {TexelCoordinate(v.position.x - picture.x, tex.width),
                       TexelCoordinate(v.position.y - picture.y, tex.height)};
    }
}

void CanvasRenderer::AddQuad(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                             const SDL_Vertex& d) {
    AddQuad(a, b, c, d, vertices_, indices_);
}

void CanvasRenderer::AddQuad(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                             const SDL_Vertex& d, std::vector<SDL_Vertex>& vertices,
                             std::vector<int>& indices) {
    const int base = static_cast<int>(vertices.size());
    const SDL_Vertex* q[4] = {&a, &b, &c, &d};
    // SDL's software renderer recognises an upright rectangle only when it comes as top-left, bottom-left,
    // bottom-right, top-right split along the top-left to bottom-right diagonal; put upright quads in that
    // order.
    float x0 = a.position.x, x1 = a.position.x, y0 = a.position.y, y1 = a.position.y;
    for (const SDL_Vertex* v : q) {
        x0 = std::min(x0, v->position.x);
        x1 = std::max(x1, v->position.x);
        y0 = std::min(y0, v->position.y);
        y1 = std::max(y1, v->position.y);
    }
    const SDL_FPoint corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    const SDL_Vertex* ordered[4] = {nullptr, nullptr, nullptr, nullptr};
    bool upright = true;
    for (const SDL_Vertex* v : q) {
        int corner = -1;
        for (int k = 0; k < 4; ++k)
            if (v->position.x == corners[k].x && v->position.y == corners[k].y && !ordered[k]) corner = k;
        if (corner < 0) {
            upright = false;
            break;
        }
        ordered[corner] = v;
    }
    // A mirrored picture would be a flipped copy, which SDL's software renderer makes through temporary
    // surfaces: it goes as four triangles around its centre, which SDL blends straight in.
    if (upright && (ordered[0]->tex_coord.x > ordered[2]->tex_coord.x ||
                    ordered[0]->tex_coord.y > ordered[2]->tex_coord.y)) {
        AddFan(ordered, vertices, indices);
        return;
    }
    if (!upright) {
        for (const SDL_Vertex* v : q) vertices.push_back(*v);
    } else {
        // SDL's software renderer turns an upright rectangle into a copy with whole-pixel origin and size,
        // each cut down on its own, so neighbours (the parts of a sliced image) can open a one-pixel gap.
        // Whole-pixel edges, rounded the same way for the edge two quads share, leave nothing to cut.
        const float left = std::round(x0), right = std::round(x1), top = std::round(y0),
                    bottom = std::round(y1);
        const SDL_FPoint snapped[4] = {{left, top}, {left, bottom}, {right, bottom}, {right, top}};
        for (int k = 0; k < 4; ++k) {
            vertices.push_back(*ordered[k]);
            vertices.back().position = snapped[k];
        }
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void CanvasRenderer::AddFan(const SDL_Vertex* const corners[4], std::vector<SDL_Vertex>& vertices,
                            std::vector<int>& indices) {
    SDL_Vertex centre = *corners[0];
    centre.position = {(corners[0]->position.x + corners[2]->position.x) * 0.5f,
                       (corners[0]->position.y + corners[2]->position.y) * 0.5f};
    centre.tex_coord = {(corners[0]->tex_coord.x + corners[2]->tex_coord.x) * 0.5f,
                        (corners[0]->tex_coord.y + corners[2]->tex_coord.y) * 0.5f};
    const int base = static_cast<int>(vertices.size());
    vertices.push_back(centre);
    for (int k = 0; k < 4; ++k) vertices.push_back(*corners[k]);
    for (int k = 0; k < 4; ++k) {
        indices.push_back(base);
        indices.push_back(base + 1 + k);
        indices.push_back(base + 1 + (k + 1) % 4);
    }
}

namespace {
bool Same(const SDL_Vertex& x, const SDL_Vertex& y) {
    return x.position.x == y.position.x && x.position.y == y.position.y && x.tex_coord.x == y.tex_coord.x &&
           x.tex_coord.y == y.tex_coord.y;
}
}  // namespace

void CanvasRenderer::AddTriangles(const SDL_Vertex* v) {
    // Two triangles that share an edge become one indexed quad, which SDL's software renderer draws as a
    // single rectangle copy when it is axis-aligned (several times cheaper than filling two triangles).
    int shared0[2], shared1[2], n = 0;
    for (int i = 0; i < 3 && n <= 2; ++i)
        for (int j = 3; j < 6; ++j)
            if (Same(v[i], v[j])) {
                if (n < 2) {
                    shared0[n] = i;
                    shared1[n] = j;
                }
                ++n;
                break;
            }
    if (n == 2) {
        const int u0 = 3 - shared0[0] - shared0[1];
        const int u1 = 12 - shared1[0] - shared1[1];
        AddQuad(v[shared0[0]], v[u0], v[shared0[1]], v[u1]);
        return;
    }
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 6; ++i) {
        vertices_.push_back(v[i]);
        indices_.push_back(base + i);
    }
}

void CanvasRenderer::Submit(SDL_Texture* texture, const SpriteTexture& tex, const Pass& pass, bool unscaled,
                            const SDL_FRect* picture) {
    const size_t first = vertices_.size();
    const SDL_Color c = ToSdl(pass.color);
    // Texture coordinates arrive bottom-up over the picture; SDL's run top-down, and a padded variant keeps
    // the picture in its middle.
    const float w = static_cast<float>(std::max(1, tex.width)),
                h = static_cast<float>(std::max(1, tex.height));
    const float pu = static_cast<float>(tex.pad) / w, pv = static_cast<float>(tex.pad) / h;
    const float su = 1 - 2 * pu, sv = 1 - 2 * pv;
    auto convert = [&](const UiVertex& v) {
        SDL_Vertex out;
        out.position = ToScreenF(pass.frame.world, v.position);
        out.color = c;
        out.tex_coord = {pu + v.uv.x * su, pv + (1 - v.uv.y) * sv};
        return out;
    };
    const size_t count = geometry_.size() / 3 * 3;
    size_t i = 0;
    for (; i + 6 <= count; i += 6) {
        SDL_Vertex six[6];
        for (size_t k = 0; k < 6; ++k) six[k] = convert(geometry_[i + k]);
        AddTriangles(six);
    }
    for (; i < count; ++i) {
        indices_.push_back(static_cast<int>(vertices_.size()));
        vertices_.push_back(convert(geometry_[i]));
    }
    if (!texture) {
        Flush(nullptr);
        return;
    }
    if (picture) AlignTexels(tex, *picture, first);
    // A scaled copy is filtered; a pixel-for-pixel one needs no filter, and an opaque picture at full alpha
    // needs no blending either (both take SDL's plain copy).
    if (!tex.placeholder)
        SDL_SetTextureScaleMode(texture, unscaled ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    Flush(texture, tex.opaque && c.a == 255 && !pass.shadow ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

bool CanvasRenderer::DrawnAtOwnSize(const SpriteTexture& tex, const Pass& pass, const SpriteRequest& size) {
    return Upright(pass.frame.world) && tex.pad == 0 &&
           DrawnWidth(tex) == SpriteCache::PixelSize(size.pixelWidth) &&
           tex.height == SpriteCache::PixelSize(size.pixelHeight);
}

bool CanvasRenderer::NearOwnSize(const SpriteTexture& tex, const Pass& pass, const SpriteRequest& size,
                                 const Sprite& sprite) {
    return LaidAsItIs(sprite, pass.frame.world) && tex.texture && !tex.placeholder && !tex.part &&
           tex.pad == 0 && std::abs(DrawnWidth(tex) - SpriteCache::PixelSize(size.pixelWidth)) <= 1 &&
           std::abs(tex.height - SpriteCache::PixelSize(size.pixelHeight)) <= 1;
}

SDL_FRect CanvasRenderer::SnappedRect(const Matrix3x2& world, const Rect& rect) const {
    // The same corners and rounding as AddQuad gives the drawn rectangle.
    const SDL_FPoint p0 = ToScreenF(world, {rect.x, rect.y}),
                     p1 = ToScreenF(world, {rect.xMax(), rect.yMax()});
    const float left = std::round(std::min(p0.x, p1.x)), top = std::round(std::min(p0.y, p1.y));
    return {left, top, std::round(std::max(p0.x, p1.x)) - left, std::round(std::max(p0.y, p1.y)) - top};
}

void CanvasRenderer::DrawImage(Image& image, const Pass& pass) {
    geometry_.clear();
    image.AppendGeometry(geometry_);
    if (geometry_.empty()) return;
    Vector2 tile;
    const bool tiled = TileOf(image, pass.frame.rect, pass.frame.world, tile);
    const Sprite* sprite = image.sprite();
    if (!sprite) {
        Submit(nullptr, {}, pass);
        return;
    }
    const Material* material = image.activeMaterial();
    SpriteVariant look = pass.shadow ? SpriteVariant{SpriteLook::Silhouette} : LookOf(material);
    const Rect& rect = pass.frame.rect;
    SpriteRequest size;
    PictureSize(image, pass.frame, size);
    if (size.sliceScale > 0) {
        // The texture holds the whole sliced picture: one quad over the rect.
        geometry_.clear();
        FillGeometry::Simple(rect, {0, 0, 1, 1}, geometry_);
    }
    if (look.look == SpriteLook::Outline) {
        // An outline image shows only the glow around its picture, faded by the property.
        Pass glow = pass;
        glow.color = {
            1, 1, 1,
            pass.color.a * Mathf::Clamp01(material->GetFloat(MaterialEffects::Names().outlineAlpha, 0))};
        if (glow.color.a <= 0) return;
        const SpriteTexture tex = sprites_.Get(size, look);
        const float pad = static_cast<float>(tex.pad);
        const float padX = rect.width * pad / static_cast<float>(std::max(1, tex.width - 2 * tex.pad));
        const float padY = rect.height * pad / static_cast<float>(std::max(1, tex.height - 2 * tex.pad));
        geometry_.clear();
        FillGeometry::Simple({rect.x - padX, rect.y - padY, rect.width + 2 * padX, rect.height + 2 * padY},
                             {0, 0, 1, 1}, geometry_);
        SpriteTexture whole = tex;
        whole.pad = 0;
        Submit(tex.texture, whole, glow);
        return;
    }
    const SpriteTexture tex = sprites_.Get(size, look);
    if (tex.slim())
        DrawSlim(pass, tex, DrawnAtOwnSize(tex, pass, size) || NearOwnSize(tex, pass, size, *sprite));
    else
        DrawPicture(image, pass, tex, size, tiled, tile);
    const std::string& shine = MaterialEffects::Names().shineLocation;
    if (!pass.shadow && material && Has(*material, shine))
        DrawShine(image, pass, material->GetFloat(shine, 1.1f));
}

void CanvasRenderer::DrawPicture(Image& image, const Pass& pass, const SpriteTexture& tex,
                                 const SpriteRequest& size, bool tiled, Vector2 tile) {
    const Sprite* sprite = image.sprite();
    const bool whole = image.type() == ImageType::Simple || size.sliceScale > 0 ||
                       (image.type() == ImageType::Filled && image.fillAmount() >= 1);
    const bool ownSize = DrawnAtOwnSize(tex, pass, size);
    // A picture a pixel off the size drawn (one that sways) is copied at its own size rather than
    // stretched by a pixel, which shows nothing but costs SDL's software renderer temporary surfaces on
    // every draw.
    const bool nearSize = !ownSize && NearOwnSize(tex, pass, size, *sprite);
    const bool bar =
        image.type() == ImageType::Filled && !whole &&
        (image.fillMethod() == FillMethod::Horizontal || image.fillMethod() == FillMethod::Vertical);
    if (tiled && ownSize && !tex.part && !tex.placeholder && LaidAsItIs(*sprite, pass.frame.world)) {
        DrawTiles(pass.frame.rect, tex, pass);
    } else if (bar && (nearSize || (ownSize && LaidAsItIs(*sprite, pass.frame.world)))) {
        // A bar filled part way: the part shown takes the texels under its pixels, one for one.
        const SDL_FRect at = SnappedRect(pass.frame.world, DrawnRect(image, pass.frame.rect));
        Submit(tex.texture, tex, pass, true, &at);
    } else {
        if (tex.part || (whole && nearSize)) PartGeometry(image, pass, tex);
        if (tiled) {
            // Turned, or drawn from another size while its own is made: each repeat scaled.
            geometry_.clear();
            FillGeometry::Tiled(pass.frame.rect, sprite->uv, tile, geometry_);
        }
        Submit(tex.texture, tex, pass, tex.part || (whole && (ownSize || nearSize)));
    }
}

void CanvasRenderer::DrawSlim(const Pass& pass, const SpriteTexture& tex, bool atOwnSize) {
    const int left = tex.slimLeft, middle = tex.slimMiddle, right = tex.width - left - middle;
    const int wide = tex.drawnWidth;
    const Matrix3x2& world = pass.frame.world;
    if (atOwnSize && world.a > 0 && world.d > 0) {
        // Every texel as the whole picture has it: the parts and the repeats of the middle, each a copy.
        const SDL_FRect r = SnappedRect(world, pass.frame.rect);
        const SDL_Color c = ToSdl(pass.color);
        AddTexelCopy(r.x, r.y, left, tex.height, 0, 0, tex, c);
        for (int x = left; x < wide - right; x += middle)
            AddTexelCopy(r.x + static_cast<float>(x), r.y, std::min(middle, wide - right - x), tex.height,
                         left, 0, tex, c);
        AddTexelCopy(r.x + static_cast<float>(wide - right), r.y, right, tex.height, left + middle, 0, tex,
                     c);
        FlushCopies(tex, pass);
        return;
    }
    // Scaled or turned: three quads, the middle one inside the middle columns (all alike, so filtering
    // between them changes nothing).
    const Rect& rect = pass.frame.rect;
    const float perPixel = rect.width / static_cast<float>(std::max(1, wide));
    const float x1 = rect.x + static_cast<float>(left) * perPixel;
    const float x2 = rect.xMax() - static_cast<float>(right) * perPixel;
    const auto w = static_cast<float>(tex.width), l = static_cast<float>(left),
               m = static_cast<float>(middle);
    geometry_.clear();
    FillGeometry::Simple({rect.x, rect.y, x1 - rect.x, rect.height}, {0, 0, l / w, 1}, geometry_);
    FillGeometry::Simple({x1, rect.y, x2 - x1, rect.height}, {(l + 0.5f) / w, 0, (m - 1) / w, 1}, geometry_);
    FillGeometry::Simple({x2, rect.y, rect.xMax() - x2, rect.height}, {(l + m) / w, 0, 1 - (l + m) / w, 1},
                         geometry_);
    Submit(tex.texture, tex, pass, false);
}

void CanvasRenderer::DrawShine(Image& image, const Pass& pass, float location) {
    const Sprite* sprite = image.sprite();
    const Rect& rect = pass.frame.rect;
    if (rect.width <= 0) return;
    const float half = kShineHalfWidth * rect.width;
    const float centre = rect.x + location * rect.width;
    if (centre - half >= rect.xMax() || centre + half <= rect.x) return;
    const SpriteTexture tex = sprites_.Get(sprite->id, rect.width * ScaleX(pass.frame.world),
                                           rect.height * ScaleY(pass.frame.world), {SpriteLook::Silhouette});
    if (!tex.texture || tex.placeholder) return;
    const float stops[3] = {std::clamp(centre - half, rect.x, rect.xMax()),
                            std::clamp(centre, rect.x, rect.xMax()),
                            std::clamp(centre + half, rect.x, rect.xMax())};
    auto strength = [&](float x) {
        return kShineStrength * pass.color.a * std::max(0.0f, 1 - std::abs(x - centre) / half);
    };
    auto vertex = [&](float x, float y) {
        SDL_Vertex v;
        v.position = ToScreenF(pass.frame.world, {x, y});
        v.color = ToSdl({1, 1, 1, strength(x)});
        v.tex_coord = {(x - rect.x) / rect.width, 1 - (y - rect.y) / rect.height};
        return v;
    };
    for (int i = 0; i < 2; ++i) {
        const float x0 = stops[i], x1 = stops[i + 1];
        if (x1 <= x0) continue;
        AddQuad(vertex(x0, rect.y), vertex(x0, rect.yMax()), vertex(x1, rect.yMax()), vertex(x1, rect.y));
    }
    Flush(tex.texture, SDL_BLENDMODE_ADD);
}

void CanvasRenderer::DrawRawImage(RawImage& raw, const Pass& pass) {
    std::array<WrappedQuad, 4> quads;
    const int count = raw.GetQuads(quads);
    if (count == 0) return;
    geometry_.clear();
    for (int i = 0; i < count; ++i)
        FillGeometry::Simple(quads[static_cast<size_t>(i)].rect, quads[static_cast<size_t>(i)].uv, geometry_);
    if (raw.texture().empty()) {
        Submit(nullptr, {}, pass);
        return;
    }
    SpriteRequest size;
    PictureSize(raw, pass.frame, size);
    const SpriteTexture tex = sprites_.Get(raw.texture(), size.pixelWidth, size.pixelHeight);
    if (tex.texture && !tex.placeholder && DrawnAtOwnSize(tex, pass, size)) {
        DrawPiecesPixelForPixel(quads.data(), count, tex, pass);
        return;
    }
    Submit(tex.texture, tex, pass);
}

void CanvasRenderer::DrawPiecesPixelForPixel(const WrappedQuad* pieces, int count, const SpriteTexture& tex,
                                             const Pass& pass) {
    const SDL_Color c = ToSdl(pass.color);
    const int texW = tex.width, texH = tex.height;
    auto texel = [](float uv, int size) {
        return static_cast<int>(std::round(uv * static_cast<float>(size)));
    };
    for (int i = 0; i < count; ++i) {
        const WrappedQuad& q = pieces[i];
        const SDL_FPoint a = ToScreenF(pass.frame.world, {q.rect.x, q.rect.y});
        const SDL_FPoint b = ToScreenF(pass.frame.world, {q.rect.xMax(), q.rect.yMax()});
        const float left = std::round(std::min(a.x, b.x)), right = std::round(std::max(a.x, b.x));
        const float top = std::round(std::min(a.y, b.y)), bottom = std::round(std::max(a.y, b.y));
        const int w = static_cast<int>(right - left), h = static_cast<int>(bottom - top);
        if (w <= 0 || h <= 0) continue;
        // Texture rows run top-down, the piece's texture rectangle bottom-up.
        const int tx = std::clamp(texel(q.uv.x, texW), 0, std::max(0, texW - w));
        const int ty = std::clamp(texel(1 - q.uv.yMax(), texH), 0, std::max(0, texH - h));
        AddTexelCopy(left, top, w, h, tx, ty, tex, c);
    }
    FlushCopies(tex, pass);
}

void CanvasRenderer::DrawTiles(const Rect& rect, const SpriteTexture& tex, const Pass& pass) {
    const SDL_FRect r = SnappedRect(pass.frame.world, rect);
    const int left = static_cast<int>(r.x), right = static_cast<int>(r.x + r.w);
    const int top = static_cast<int>(r.y), bottom = static_cast<int>(r.y + r.h);
    const int screenW = static_cast<int>(screenWidth_), screenH = static_cast<int>(screenHeight_);
    const SDL_Color c = ToSdl(pass.color);
    for (int rowBottom = bottom; rowBottom > top; rowBottom -= tex.height) {
        const int rowTop = std::max(top, rowBottom - tex.height);
        if (rowTop >= screenH || rowBottom <= 0) continue;
        for (int x = left; x < right; x += tex.width) {
            const int w = std::min(right - x, tex.width);
            if (x >= screenW || x + w <= 0) continue;
            // A cut top row shows its repeat's lower rows: the repeats stand on the rect's bottom edge.
            AddTexelCopy(static_cast<float>(x), static_cast<float>(rowTop), w, rowBottom - rowTop, 0,
                         tex.height - (rowBottom - rowTop), tex, c);
        }
    }
    FlushCopies(tex, pass);
}

void CanvasRenderer::AddTexelCopy(float left, float top, int w, int h, int tx, int ty,
                                  const SpriteTexture& tex, SDL_Color color) {
    // As many texels as pixels covered: a copy, never a stretch, which would relink the texture's blit.
    auto coordinate = [](int at, int size) { return TexelCoordinate(static_cast<float>(at), size); };
    const float u0 = coordinate(tx, tex.width), u1 = coordinate(tx + w, tex.width);
    const float v0 = coordinate(ty, tex.height), v1 = coordinate(ty + h, tex.height);
    const float right = left + static_cast<float>(w), bottom = top + static_cast<float>(h);
    AddQuad({{left, bottom}, color, {u0, v1}}, {{left, top}, color, {u0, v0}},
            {{right, top}, color, {u1, v0}}, {{right, bottom}, color, {u1, v1}});
}

void CanvasRenderer::FlushCopies(const SpriteTexture& tex, const Pass& pass) {
    SDL_SetTextureScaleMode(tex.texture, SDL_ScaleModeNearest);
    const bool plain = tex.opaque && ToSdl(pass.color).a == 255 && !pass.shadow;
    Flush(tex.texture, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

namespace {
// A shadow keeps only the shape's coverage; otherwise the graphic's colour tints the gradient.
SDL_Color ShadeColor(const Color& shade, const Color& color, bool shadow) {
    return ToSdl(shadow ? Color{color.r, color.g, color.b, color.a * shade.a} : shade * color);
}
}  // namespace

void CanvasRenderer::DrawGradientMesh(const GradientMesh& mesh, const Pass& pass) {
    const int base = static_cast<int>(vertices_.size());
    for (const ColoredVertex& v : mesh.vertices())
        vertices_.push_back(
            {ToScreenF(pass.frame.world, v.position), ShadeColor(v.color, pass.color, pass.shadow), {0, 0}});
    for (const int i : mesh.indices()) indices_.push_back(base + i);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Flush(nullptr, SDL_BLENDMODE_BLEND);
}

void CanvasRenderer::DrawGradient(GradientRect& gradient, const Pass& pass) {
    // Only SDL's software renderer fills upright bands far faster as rectangles than it blends colours
    // across triangles; anything else draws the gradient's few hundred triangles (a GPU driver spends and
    // allocates for each triangle it is given, and bands are thousands).
    if (!software_ || !Upright(pass.frame.world)) {
        DrawGradientMesh(gradient.Mesh(), pass);
        return;
    }
    const std::vector<ColoredBand>& bands = gradient.Geometry();
    // Upright bands are rectangle fills, every band of one colour in one call: software drawing spends far
    // more on each shape than on its pixels.
    auto fill = [&](SDL_Color c) {
        if (bands_.empty()) return;
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        // SDL copies the rectangles it is given (to scale them) on the stack up to seven at a time, on the
        // heap beyond: hand them over in sevens, so a frame allocates nothing.
        constexpr size_t kOnStack = 7;
        for (size_t at = 0; at < bands_.size(); at += kOnStack)
            SDL_RenderFillRectsF(renderer_, bands_.data() + at,
                                 static_cast<int>(std::min(kOnStack, bands_.size() - at)));
        bands_.clear();
    };
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_Color current{0, 0, 0, 0};
    bands_.clear();
    for (const ColoredBand& band : bands) {
        const SDL_Color c = ShadeColor(band.color(), pass.color, pass.shadow);
        if (c.r != current.r || c.g != current.g || c.b != current.b || c.a != current.a) {
            fill(current);
            current = c;
        }
        if (c.a == 0) continue;
        const SDL_FPoint a = ToScreenF(pass.frame.world, {band.x0, band.y0});
        const SDL_FPoint b = ToScreenF(pass.frame.world, {band.x1, band.y1});
        // The same whole-pixel edges as AddQuad, so neighbouring bands neither overlap nor part.
        const int x0 = static_cast<int>(std::round(std::min(a.x, b.x))),
                  x1 = static_cast<int>(std::round(std::max(a.x, b.x)));
        const int y0 = static_cast<int>(std::round(std::min(a.y, b.y))),
                  y1 = static_cast<int>(std::round(std::max(a.y, b.y)));
        if (x1 > x0 && y1 > y0)
            bands_.push_back({static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                              static_cast<float>(y1 - y0)});
    }
    fill(current);
}

Font* CanvasRenderer::FontOf(Text& text) {
    return text.font() ? text.font().get() : Text::defaultFont().get();
}

const AtlasGlyph& CanvasRenderer::GlyphOf(const Font& font, const LaidGlyph& g, float pixelScale) {
    return glyphs_.Glyph(font.path(), g.style, GlyphAtlas::PixelSize(g.size * pixelScale), g.codePoint);
}

void CanvasRenderer::PrepareGlyphs(Text& text, const DrawItem& item) {
    const Font* font = FontOf(text);
    if (!font) return;
    const float pixelScale = ScaleY(item.frame.world);
    for (const LaidGlyph& g : text.layout().glyphs)
        if (g.visible && g.spriteIndex < 0) GlyphOf(*font, g, pixelScale);
}

void CanvasRenderer::DrawText(Text& text, const Pass& pass) {
    const TextLayoutResult& layout = text.layout();
    if (layout.glyphs.empty()) return;
    const Font* font = FontOf(text);
    if (!font) return;
    const ParsedText& parsed = text.parsed();
    const Rect& rect = pass.frame.rect;
    const float left = rect.x, top = rect.yMax();
    const float pixelScale = ScaleY(pass.frame.world);
    const SDL_Color base = ToSdl(pass.color);
    const SDL_Color glyphBase = AlwaysModulated(base);
    const bool upright = Upright(pass.frame.world);
    SDL_Texture* page = nullptr;
    auto quad = [&](float x0, float y0, float x1, float y1, SDL_FPoint uv0, SDL_FPoint uv1, SDL_Color c) {
        const SDL_Vertex bl{ToScreenF(pass.frame.world, {x0, y0}), c, {uv0.x, uv1.y}};
        const SDL_Vertex tl{ToScreenF(pass.frame.world, {x0, y1}), c, {uv0.x, uv0.y}};
        const SDL_Vertex tr{ToScreenF(pass.frame.world, {x1, y1}), c, {uv1.x, uv0.y}};
        const SDL_Vertex br{ToScreenF(pass.frame.world, {x1, y0}), c, {uv1.x, uv1.y}};
        AddQuad(bl, tl, tr, br);
    };
    for (const LaidGlyph& g : layout.glyphs) {
        if (!g.visible) continue;
        const float x = left + g.x, baseline = top + g.y;
        if (g.spriteIndex >= 0) {
            if (static_cast<size_t>(g.spriteIndex) >= parsed.spriteNames.size()) continue;
            Flush(page);
            const float height = g.size * font->ascent();
            const SpriteTexture tex = sprites_.Get(
                parsed.spriteNames[static_cast<size_t>(g.spriteIndex)], g.advance * pixelScale,
                height * pixelScale, pass.shadow ? SpriteVariant{SpriteLook::Silhouette} : SpriteVariant{});
            const SDL_Color c = pass.shadow ? base : ToSdl({1, 1, 1, pass.color.a});
            quad(x, baseline, x + g.advance, baseline + height, {0, 0}, {1, 1}, c);
            Flush(tex.texture);
            continue;
        }
        const int pixels = GlyphAtlas::PixelSize(g.size * pixelScale);
        const AtlasGlyph& a = GlyphOf(*font, g, pixelScale);
        if (a.empty) continue;
        if (a.page != page) {
            Flush(page);
            page = a.page;
        }
        SDL_Color c = glyphBase;
        if (g.hasColor && !pass.shadow) {
            const Color tag = FromRgba(g.color);
            c = AlwaysModulated(ToSdl({tag.r, tag.g, tag.b, tag.a * pass.color.a}));
        }
        const float unit = g.size / static_cast<float>(pixels);  // local units per atlas pixel
        const float x0 = x + static_cast<float>(a.left) * unit,
                    y1 = baseline + static_cast<float>(a.top) * unit;
        const float x1 = x0 + static_cast<float>(a.width) * unit,
                    y0 = y1 - static_cast<float>(a.height) * unit;
        const float pw = static_cast<float>(a.pageWidth), ph = static_cast<float>(a.pageHeight);
        const SDL_FPoint uv0{static_cast<float>(a.x) / pw, static_cast<float>(a.y) / ph},
            uv1{static_cast<float>(a.x + a.width) / pw, static_cast<float>(a.y + a.height) / ph};
        if (upright) {
            // The glyph's own pixels at a whole-pixel corner: every copy from the page is unscaled, so SDL's
            // software renderer never switches the page between stretching and copying (a relink each time).
            const SDL_FPoint at = ToScreenF(pass.frame.world, {x0, y1});
            const float left = std::round(at.x), top = std::round(at.y);
            const float right = left + static_cast<float>(a.width),
                        bottom = top + static_cast<float>(a.height);
            AddQuad({{left, bottom}, c, {uv0.x, uv1.y}}, {{left, top}, c, uv0},
                    {{right, top}, c, {uv1.x, uv0.y}}, {{right, bottom}, c, uv1});
            continue;
        }
        quad(x0, y0, x1, y1, uv0, uv1, c);
    }
    Flush(page);
}

}  // namespace engine
