#include "engine/sdl/SpriteCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/sdl/LinearStretch.h"
#include "engine/sdl/RasterDiskCache.h"
#include "engine/sdl/TextureEffects.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/SvgSize.h"

namespace engine {

namespace {
constexpr int kMaxPixels = 4096;
constexpr float kMissingSize = 64;
// Steps of the variant cache: 1/32 of the range for the floats, 1/16 per tint channel.
constexpr float kFloatStep = 1.0f / 32;
constexpr float kTintStep = 1.0f / 16;
constexpr size_t kMaxVariants = 12;
// A size of a picture not drawn for this many frames goes once another size of it has been drawn since.
constexpr uint64_t kStaleFrames = 120;
// A picture whose drawn size changes is rasterised again at most this often, and a size that has held
// still this long gets its own picture.
constexpr uint64_t kSettleFrames = 8;
// While a size keeps moving, a picture this close to it (the sum of the logs of the two sides' ratios:
// about 5% a side) is drawn scaled instead of rasterising another: an animation that breathes or sways
// settles on a few pictures instead of one every few frames.
constexpr float kNearEnough = 0.1f;
// Pictures larger than this many pixels are rasterised in bands of about this size, several at once: small
// enough that the bands in flight on all the workers hold a fraction of the picture. (A sliced picture's
// bands each compose their rows from its small source, rasterised once for all of them.)
constexpr size_t kBandPixels = 64 * 1024;
constexpr size_t kMaxBands = 32;
// Pictures at least this large are kept by the disk cache, when there is one.
constexpr size_t kKeepPixels = 256 * 1024;
// Rasterising at least this many bytes of pictures at once gives the freed memory back afterwards.
constexpr size_t kTrimBytes = size_t{4} << 20;
// A small picture held a pixel off the size asked for stands in for that size: something that moves by
// fractions of a pixel rounds its edges apart now and then (a customer that sways is a pixel taller every
// few frames), and would otherwise hold two pictures, or be rasterised again each time past the budget.
constexpr size_t kSwayBytes = size_t{512} << 10;

bool WithinAPixel(int a, int b) {
    return std::abs(a - b) <= 1;
}

float Quantise(float v, float step) {
    return std::nearbyint(v / step) * step;
}

// Removes attribute name="..." (or '...') from an SVG root tag.
void RemoveAttribute(std::string& tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        const size_t eq = at + name.size();
        const bool wordStart = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        if (!wordStart || eq + 1 >= tag.size() || tag[eq] != '=' ||
            (tag[eq + 1] != '"' && tag[eq + 1] != '\''))
            continue;
        const size_t end = tag.find(tag[eq + 1], eq + 2);
        if (end == std::string::npos) return;
        tag.erase(at - 1, end + 1 - (at - 1));
        return;
    }
}

std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

// The SVG with its root tag set to draw the pixels x0..x1, y0..y1 of its view box as drawn into w x h
// pixels (stretched when the aspect differs), into exactly (x1 - x0) x (y1 - y0) pixels, so the rasteriser
// fills the whole surface and parts of one picture can be rasterised apart and laid edge to edge.
std::string SizedSvg(const std::string& text, float naturalW, float naturalH, int w, int h, int x0, int x1,
                     int y0, int y1) {
    const size_t open = text.find("<svg");
    const size_t close = open == std::string::npos ? open : text.find('>', open);
    if (close == std::string::npos) return text;
    std::string tag = text.substr(open, close - open);
    const bool selfClosing = !tag.empty() && tag.back() == '/';
    if (selfClosing) tag.pop_back();
    float box[4] = {0, 0, naturalW, naturalH};
    if (const size_t at = tag.find("viewBox="); at != std::string::npos && at + 9 < tag.size()) {
        float read[4] = {0, 0, 0, 0};
        const char* p = tag.c_str() + at + 9;
        bool ok = true;
        for (float& v : read) {
            char* end = nullptr;
            v = std::strtof(p, &end);
            ok = ok && end != p;
            p = end;
            while (*p == ' ' || *p == ',') ++p;
        }
        if (ok && read[2] > 0 && read[3] > 0) std::copy(read, read + 4, box);
    }
    for (std::string_view name : {"width", "height", "preserveAspectRatio", "viewBox"})
        RemoveAttribute(tag, name);
    const float left = box[0] + box[2] * static_cast<float>(x0) / static_cast<float>(w);
    const float wide = box[2] * static_cast<float>(x1 - x0) / static_cast<float>(w);
    const float top = box[1] + box[3] * static_cast<float>(y0) / static_cast<float>(h);
    const float tall = box[3] * static_cast<float>(y1 - y0) / static_cast<float>(h);
    tag += " viewBox=\"" + Number(left) + " " + Number(top) + " " + Number(wide) + " " + Number(tall) +
           "\" width=\"" + std::to_string(x1 - x0) + "\" height=\"" + std::to_string(y1 - y0) +
           "\" preserveAspectRatio=\"none\"";
    if (selfClosing) tag += "/";
    return text.substr(0, open) + tag + text.substr(close);
}

bool Opaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

// A sliced picture at least this large is held slim when it can be, with this many of its middle columns
// (so a middle drawn across takes few copies).
constexpr int kSlimPixels = 64 * 1024;
constexpr int kSlimMiddle = 64;
// How many sizes of a sliced picture are remembered as slim or not (a panel on two screens, one that grows
// in, a window resized).
constexpr size_t kKnownSizes = 8;

// Where one of a sliced picture's parts is stretched from in its source and to in the picture.
struct SlicePart {
    SDL_Rect from, to;
};

// The parts of a sliced picture `width` x `height` (rows top-down) of a sprite `sprite` large, drawn from its
// source rasterised at `sourceW` x `sourceH` (the slice size), as the image geometry would draw them.
std::vector<SlicePart> SliceParts(Vector2 sprite, int width, int height, const SpriteBorder& border,
                                  int sourceW, int sourceH) {
    const float scale = static_cast<float>(sourceW) / sprite.x;
    const SpriteBorder px{border.left * scale, border.bottom * scale, border.right * scale,
                          border.top * scale};
    std::vector<UiVertex> geometry;
    FillGeometry::Sliced({0, 0, static_cast<float>(width), static_cast<float>(height)}, {0, 0, 1, 1},
                         {sprite.x * scale, sprite.y * scale}, px, geometry);
    std::vector<SlicePart> parts;
    const auto sw = static_cast<float>(sourceW), sh = static_cast<float>(sourceH);
    const auto dh = static_cast<float>(height);
    for (size_t i = 0; i + 6 <= geometry.size(); i += 6) {
        float x0 = geometry[i].position.x, x1 = x0, y0 = geometry[i].position.y, y1 = y0;
        float u0 = geometry[i].uv.x, u1 = u0, v0 = geometry[i].uv.y, v1 = v0;
        for (size_t k = i; k < i + 6; ++k) {
            x0 = std::min(x0, geometry[k].position.x), x1 = std::max(x1, geometry[k].position.x);
            y0 = std::min(y0, geometry[k].position.y), y1 = std::max(y1, geometry[k].position.y);
            u0 = std::min(u0, geometry[k].uv.x), u1 = std::max(u1, geometry[k].uv.x);
            v0 = std::min(v0, geometry[k].uv.y), v1 = std::max(v1, geometry[k].uv.y);
        }
        SlicePart part;
        part.from = {static_cast<int>(std::lround(u0 * sw)), static_cast<int>(std::lround((1 - v1) * sh)), 0,
                     0};
        part.from.w = static_cast<int>(std::lround(u1 * sw)) - part.from.x;
        part.from.h = static_cast<int>(std::lround((1 - v0) * sh)) - part.from.y;
        part.to = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(dh - y1)), 0, 0};
        part.to.w = static_cast<int>(std::lround(x1)) - part.to.x;
        part.to.h = static_cast<int>(std::lround(dh - y0)) - part.to.y;
        parts.push_back(part);
    }
    return parts;
}

// The x the middle column of parts starts at (-1: the parts are not three columns).
int MiddleColumnX(const std::vector<SlicePart>& parts) {
    std::vector<int> xs;
    for (const SlicePart& p : parts)
        if (std::find(xs.begin(), xs.end(), p.to.x) == xs.end()) xs.push_back(p.to.x);
    if (xs.size() != 3) return -1;
    std::sort(xs.begin(), xs.end());
    return xs[1];
}

// Whether every row of `rect` in `source` is one texel repeated.
bool RowsAlike(const SDL_Surface& source, const SDL_Rect& rect) {
    if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 || rect.x + rect.w > source.w ||
        rect.y + rect.h > source.h)
        return false;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source.pixels) +
                                                            static_cast<ptrdiff_t>(y) * source.pitch);
        for (int x = rect.x + 1; x < rect.x + rect.w; ++x)
            if (row[x] != row[rect.x]) return false;
    }
    return true;
}

// Width and height from a PNG's header chunk.
bool PngSize(const std::filesystem::path& path, float& w, float& h) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    auto be = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    w = static_cast<float>(be(16));
    h = static_cast<float>(be(20));
    return w > 0 && h > 0;
}
}  // namespace

SpriteVariant SpriteVariant::Quantised() const {
    SpriteVariant q = *this;
    if (look != SpriteLook::Recolored) return {look};
    q.brightness = Quantise(std::clamp(brightness, 0.0f, 4.0f), kFloatStep);
    q.luminosity = Quantise(std::clamp(luminosity, 0.0f, 1.0f), kFloatStep);
    q.tint = {Quantise(Mathf::Clamp01(tint.r), kTintStep), Quantise(Mathf::Clamp01(tint.g), kTintStep),
              Quantise(Mathf::Clamp01(tint.b), kTintStep), 1};
    return q;
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path spritesFolder)
    : renderer_(renderer), folder_(std::move(spritesFolder)) {
#ifdef __GLIBC__
    // Pixel buffers come and go in megabytes, many on worker threads: a fixed threshold keeps each of them
    // in its own mapping, handed back whole when freed, instead of glibc raising the threshold after the
    // first free and parking later buffers in per-thread heaps it never shrinks.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

SpriteCache::~SpriteCache() {
    Clear();
}

void SpriteCache::SetDiskCache(const std::filesystem::path& folder) {
    disk_.reset();
    if (!folder.empty()) disk_ = std::make_unique<RasterDiskCache>(folder);
}

void SpriteCache::FlushDiskCache() {
    FinishJobs();
    if (disk_) disk_->Flush();
}

bool SpriteCache::Keepable(const Entry& e, Size size) const {
    return disk_ && e.svg && size.sliceWidth == 0 &&
           static_cast<size_t>(size.rasterWidth()) * static_cast<size_t>(size.rasterHeight()) >= kKeepPixels;
}

bool SpriteCache::KeyOf(Entry& e, Size size, RasterKey& key) {
    if (!e.hashed) {
        const auto bytes = Files::ReadText(e.path);
        if (!bytes) return false;
        e.sourceHash = RasterDiskCache::Hash(*bytes);
        e.hashed = true;
    }
    key = {e.sourceHash, size.width,     size.height,     size.partX,
           size.partY,   size.partWidth, size.partHeight, static_cast<int32_t>(SpriteLook::Plain)};
    return true;
}

std::optional<SpriteCache::DiskRead> SpriteCache::OpenOnDisk(Entry& e, Size size) {
    DiskRead read{&e, size, {}, {}};
    if (!Keepable(e, size) || !KeyOf(e, size, read.key)) return std::nullopt;
    read.found = disk_->Open(read.key);
    if (!read.found) return std::nullopt;
    return read;
}

void SpriteCache::ReadFromDisk(bool putBands) {
    for (DiskRead& read : reads_)  // one that fails is rasterised where met
        if (!FindLevel(*read.entry, read.size)) ReadLevel(read, putBands);
    reads_.clear();
}

SpriteCache::Level* SpriteCache::ReadLevel(DiskRead& read, bool putBands) {
    const RasterKey& key = read.key;
    // Band by band into the texture: a streaming texture would keep a copy of the whole picture.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             key.rasterWidth(), key.rasterHeight());
    if (!texture) return nullptr;
    const bool whole = disk_->Read(key, read.found, [&](int row, int rows, const uint8_t* pixels) {
        const SDL_Rect band{0, row, key.rasterWidth(), rows};
        // The workers' bands done meanwhile go in too, or all of them would wait for the whole read.
        if (putBands) PutFinished(false);
        return SDL_UpdateTexture(texture, &band, pixels, key.rasterWidth() * 4) == 0;
    });
    if (!whole) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    ++picturesRead_;
    return AddLevel(*read.entry, read.size,
                    Made(texture, key.rasterWidth(), key.rasterHeight(), 0, read.found.opaque()));
}

void SpriteCache::Keep(Entry& e, Size size, const SDL_Surface* surface, bool opaque) {
    RasterKey key;
    if (!KeyOf(e, size, key) || surface->w != key.rasterWidth() || surface->h != key.rasterHeight() ||
        surface->format->format != SDL_PIXELFORMAT_RGBA32)
        return;
    if (auto pending = disk_->Begin(key);
        pending && pending->Write(0, surface->h, surface->pixels, surface->pitch))
        disk_->Finish(std::move(pending), opaque);
}

void SpriteCache::CopyBand(Job& band) {
    const SDL_Surface* s = band.surface;
    if (!band.keep || !s || s->w != band.size.rasterWidth() || s->h != band.rowTo - band.rowFrom ||
        s->format->format != SDL_PIXELFORMAT_RGBA32)
        return;
    band.kept = band.keep->Write(band.rowFrom, s->h, s->pixels, s->pitch);
}

void SpriteCache::Clear() {
    FinishJobs();
    for (auto& [id, entry] : entries_) {
        for (Level& level : entry.levels) Release(level);
        entry.levels.clear();
    }
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
    placeholder_ = {};
}

void SpriteCache::Release(Level& level) {
    if (level.plain.texture) SDL_DestroyTexture(level.plain.texture);
    if (level.surface) SDL_FreeSurface(level.surface);
    for (Variant& v : level.variants)
        if (v.texture.texture) SDL_DestroyTexture(v.texture.texture);
    bytes_ -= std::min(bytes_, level.bytes);
    level = {};
}

int SpriteCache::PixelSize(float pixels) {
    if (!(pixels > 1)) return 1;
    return std::min(kMaxPixels, static_cast<int>(std::lround(pixels)));
}

SpriteCache::Entry& SpriteCache::Lookup(std::string_view id) {
    auto found = entries_.find(id);
    if (found != entries_.end()) return found->second;
    Entry& e = entries_[std::string(id)];
    e.sprite = std::make_unique<Sprite>();
    e.sprite->id = std::string(id);
    const std::filesystem::path svg = folder_ / (std::string(id) + ".svg");
    const std::filesystem::path png = folder_ / (std::string(id) + ".png");
    float w = 0, h = 0;
    if (Files::Exists(svg)) {
        e.path = svg;
        e.svg = true;
        const auto text = Files::ReadText(svg);
        e.missing = !text || !SvgSize::Read(*text, w, h);
        // Known before it is rasterised, so what it covers on its first frame is not rasterised for nothing.
        e.opaqueWhole = !e.missing && SvgSize::OpaqueThroughout(*text);
    } else if (Files::Exists(png)) {
        e.path = png;
        e.missing = !PngSize(png, w, h);
    } else {
        e.missing = true;
    }
    if (e.missing) w = h = kMissingSize;
    e.sprite->width = w;
    e.sprite->height = h;
    return e;
}

bool SpriteCache::KnownOpaque(const SpriteRequest& request) {
    Entry& e = Lookup(request.id);
    if (e.missing) return false;
    const Size size = Wanted(e, request, {});
    if (const Level* level = FindLevel(e, size)) return level->plain.opaque;
    // A part a pixel off may be drawn in its place: a cover only where it reaches as far.
    if (const Level* near = size.partWidth > 0 ? NearPart(e, size) : nullptr) {
        const Size& h = near->size;
        return near->plain.opaque && h.partX == size.partX && h.partY == size.partY &&
               h.partWidth >= size.partWidth && h.partHeight >= size.partHeight;
    }
    if (e.opaqueWhole) return true;
    // Kept on disk from an earlier run, or rasterised ahead in the background: its header tells.
    const auto read = OpenOnDisk(e, size);
    return read && read->found.opaque();
}

bool SpriteCache::Exists(std::string_view id) {
    return !Lookup(id).missing;
}

const Sprite* SpriteCache::Find(std::string_view id) {
    Entry& e = Lookup(id);
    if (e.missing) WarnMissing(e, id, "no such sprite file");
    return e.sprite.get();
}

void SpriteCache::WarnMissing(Entry& e, std::string_view id, const std::string& why) {
    e.missing = true;
    if (e.warned) return;
    e.warned = true;
    Log::Warning("Sprite \"" + std::string(id) + "\" cannot be drawn (" + why + "); a placeholder is shown");
}

SDL_Surface* SpriteCache::Rasterise(const Entry& e, Size size, int rowFrom, int rowTo,
                                    const std::string* svgText) const {
    if (rowTo < 0) rowTo = size.rasterHeight();
    SDL_Surface* raw = nullptr;
    if (e.svg) {
        std::optional<std::string> read;
        if (!svgText) read = Files::ReadText(e.path);
        const std::string* text = svgText ? svgText : read ? &*read : nullptr;
        if (!text) {
            SDL_SetError("the file cannot be read");
            return nullptr;
        }
        const int x0 = size.partX, x1 = x0 + size.rasterWidth(), y0 = size.partY + rowFrom;
        const std::string sized = SizedSvg(*text, e.sprite->width, e.sprite->height, size.width, size.height,
                                           x0, x1, y0, size.partY + rowTo);
        SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
        if (!rw) return nullptr;
        raw = IMG_LoadSizedSVG_RW(rw, x1 - x0, rowTo - rowFrom);
        SDL_RWclose(rw);
    } else {
        raw = IMG_Load(e.path.string().c_str());
    }
    if (!raw) return nullptr;
    if (raw->format->format == SDL_PIXELFORMAT_RGBA32) return raw;  // the rasteriser's own format: no copy
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

SpriteTexture SpriteCache::Upload(SDL_Surface* surface, int pad) {
    return Made(SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, pad,
                Opaque(surface));
}

SpriteTexture SpriteCache::Made(SDL_Texture* texture, int width, int height, int pad, bool opaque) {
    SpriteTexture t;
    t.texture = texture;
    if (!t.texture) return t;
    ++texturesCreated_;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    t.width = width;
    t.height = height;
    t.pad = pad;
    t.opaque = opaque;
    return t;
}

SpriteTexture SpriteCache::Placeholder() {
    if (placeholder_.texture) return placeholder_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return {};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    placeholder_ = Upload(s, 0);
    SDL_FreeSurface(s);
    if (placeholder_.texture) SDL_SetTextureScaleMode(placeholder_.texture, SDL_ScaleModeNearest);
    placeholder_.placeholder = true;
    return placeholder_;
}

SpriteCache::Size SpriteCache::SizeOf(Entry& e, const SpriteRequest& r, bool plain) const {
    // PNGs have one size; SVGs are rasterised at the drawn size.
    if (!e.svg) return {};
    Size size{PixelSize(r.pixelWidth), PixelSize(r.pixelHeight), 0, 0};
    if (r.sliceScale > 0 && r.border.any()) {
        size.sliceWidth = PixelSize(e.sprite->width * r.sliceScale);
        size.sliceHeight = PixelSize(e.sprite->height * r.sliceScale);
        // The looks are made from the whole picture.
        if (plain && size.width * size.height >= kSlimPixels) Slim(e, size, r.border);
    } else if (r.visibleWidth > 0 && r.visibleHeight > 0) {
        size.partX = std::clamp(r.visibleX, 0, size.width - 1);
        size.partY = std::clamp(r.visibleY, 0, size.height - 1);
        size.partWidth = std::min(r.visibleWidth, size.width - size.partX);
        size.partHeight = std::min(r.visibleHeight, size.height - size.partY);
        if (size.partWidth == size.width && size.partHeight == size.height) size = size.Whole();
    }
    return size;
}

void SpriteCache::Slim(Entry& e, Size& size, const SpriteBorder& border) const {
    for (const Size& known : e.slimSizes)
        if (known.width == size.width && known.height == size.height && known.sliceWidth == size.sliceWidth &&
            known.sliceHeight == size.sliceHeight) {
            size = known;
            return;
        }
    const std::vector<SlicePart> parts = SliceParts({e.sprite->width, e.sprite->height}, size.width,
                                                    size.height, border, size.sliceWidth, size.sliceHeight);
    const int middleX = MiddleColumnX(parts);
    int middleEnd = -1;
    for (const SlicePart& p : parts)
        if (p.to.x == middleX) middleEnd = p.to.x + p.to.w;
    Size slim = size;
    if (middleX > 0 && middleEnd < size.width && middleEnd - middleX > size.width / 2 &&
        MiddleAlike(e, size, [&](const SDL_Surface& source) {
            for (const SlicePart& p : parts)
                if (p.to.x == middleX && !RowsAlike(source, p.from)) return false;
            return true;
        })) {
        slim.slimLeft = middleX;
        slim.slimMiddle = std::min(kSlimMiddle, middleEnd - middleX);
        slim.slimRight = size.width - middleEnd;
    }
    if (e.slimSizes.size() >= kKnownSizes) e.slimSizes.erase(e.slimSizes.begin());
    e.slimSizes.push_back(slim);
    size = slim;
}

bool SpriteCache::MiddleAlike(Entry& e, Size size,
                              const std::function<bool(const SDL_Surface&)>& alikeIn) const {
    for (const Entry::MiddleCheck& c : e.middleChecks)
        if (c.sliceWidth == size.sliceWidth && c.sliceHeight == size.sliceHeight) return c.alike;
    // Where the middle parts come from depends on the slice size alone.
    bool alike = false;
    if (SDL_Surface* source = Rasterise(e, {size.sliceWidth, size.sliceHeight, 0, 0})) {
        alike = source->format->BytesPerPixel == 4 && alikeIn(*source);
        SDL_FreeSurface(source);
    }
    if (e.middleChecks.size() >= kKnownSizes) e.middleChecks.erase(e.middleChecks.begin());
    e.middleChecks.push_back({size.sliceWidth, size.sliceHeight, alike});
    return alike;
}

SpriteCache::Size SpriteCache::Wanted(Entry& e, const SpriteRequest& r, const SpriteVariant& variant) const {
    const Size size = SizeOf(e, r, variant.look == SpriteLook::Plain);
    if (size.partWidth == 0) return size;
    // The looks are made from the whole picture.
    if (variant.look != SpriteLook::Plain || FindLevel(e, size.Whole())) return size.Whole();
    for (const Level& l : e.levels)
        if (l.size.partWidth > 0 && l.size.Whole() == size.Whole() && !(l.size == size)) return size.Whole();
    return size;
}

SpriteCache::Level* SpriteCache::FindLevel(Entry& e, Size size) {
    for (Level& l : e.levels)
        if (l.size == size) return &l;
    return nullptr;
}

SpriteCache::SliceSource::~SliceSource() {
    if (surface) SDL_FreeSurface(surface);
}

SDL_Surface* SpriteCache::MakeSurface(const Entry& e, Size size, const SpriteBorder& border) const {
    if (size.sliceWidth == 0) return Rasterise(e, size);
    SDL_Surface* source = Rasterise(e, {size.sliceWidth, size.sliceHeight, 0, 0});
    if (!source) return nullptr;
    SDL_Surface* out = Compose(e, size, border, *source, 0, size.rasterHeight());
    SDL_FreeSurface(source);
    return out;
}

SDL_Surface* SpriteCache::MakeBand(const Job& j) const {
    if (j.size.sliceWidth == 0) return Rasterise(*j.entry, j.size, j.rowFrom, j.rowTo, j.svgText.get());
    if (!j.sliceSource) return MakeSurface(*j.entry, j.size, j.border);
    // The first band to get here rasterises the source for all of them; the others wait for it.
    SliceSource& source = *j.sliceSource;
    std::call_once(source.once, [&] {
        source.surface =
            Rasterise(*j.entry, {j.size.sliceWidth, j.size.sliceHeight, 0, 0}, 0, -1, j.svgText.get());
        if (!source.surface) source.error = SDL_GetError();
    });
    if (!source.surface) {
        SDL_SetError("%s", source.error.c_str());
        return nullptr;
    }
    return Compose(*j.entry, j.size, j.border, *source.surface, j.rowFrom, j.rowTo);
}

SDL_Surface* SpriteCache::Compose(const Entry& e, Size size, const SpriteBorder& border,
                                  const SDL_Surface& source, int rowFrom, int rowTo) {
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, size.rasterWidth(), rowTo - rowFrom, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    // The nine parts as the image geometry would draw them, each stretched into place once here instead of
    // on every frame; held slim, the middle ones into the few columns kept between the left and right parts.
    for (SlicePart part : SliceParts({e.sprite->width, e.sprite->height}, size.width, size.height, border,
                                     source.w, source.h)) {
        if (size.slim() && part.to.x >= size.width - size.slimRight) {
            part.to.x -= size.width - size.rasterWidth();
        } else if (size.slim() && part.to.x + part.to.w > size.slimLeft) {
            part.to.x = size.slimLeft;
            part.to.w = size.slimMiddle;
        }
        LinearStretch::Rows(source, part.from, *out, rowFrom, part.to);
    }
    return out;
}

SpriteCache::Level* SpriteCache::WhileResizing(Entry& e, Size size) const {
    // Several sizes in one frame are several pictures on screen, each wanted sharp; only a size that moves
    // from frame to frame waits.
    if (e.levels.empty() || e.rasterisedAt == frame_) return nullptr;
    if (Level* near = NearWhole(e, size)) return near;
    const bool justRasterised = frame_ < e.rasterisedAt + kSettleFrames;
    const bool stillMoving = e.moving != size || frame_ < e.movingSince + kSettleFrames;
    if (!justRasterised && !stillMoving) return nullptr;
    // A picture sliding by fractions of a pixel covers a row or column more or less from frame to frame.
    if (size.partWidth > 0) return NearPart(e, size);
    Level* closest = nullptr;
    float best = 0;
    for (Level& l : e.levels) {
        // A part stands in for no whole picture, nor a whole picture for a part; a slim one only for slim.
        if ((l.size.sliceWidth == 0) != (size.sliceWidth == 0) || l.size.partWidth > 0 ||
            (l.size.slim() && !size.slim()))
            continue;
        const float off =
            std::abs(std::log(static_cast<float>(l.size.width) / static_cast<float>(size.width))) +
            std::abs(std::log(static_cast<float>(l.size.height) / static_cast<float>(size.height)));
        if (!closest || off < best) {
            closest = &l;
            best = off;
        }
    }
    return justRasterised || best <= kNearEnough ? closest : nullptr;
}

SpriteCache::Level* SpriteCache::NearWhole(Entry& e, Size size) {
    if (size.partWidth > 0) return nullptr;
    for (Level& l : e.levels)
        if (l.size.partWidth == 0 && (l.size.sliceWidth == 0) == (size.sliceWidth == 0) &&
            (!l.size.slim() || size.slim()) && l.bytes <= kSwayBytes &&
            WithinAPixel(l.size.width, size.width) && WithinAPixel(l.size.height, size.height))
            return &l;
    return nullptr;
}

SpriteCache::Level* SpriteCache::NearPart(Entry& e, Size part) {
    for (Level& l : e.levels) {
        const Size& h = l.size;
        if (h.partWidth > 0 && WithinAPixel(h.width, part.width) && WithinAPixel(h.height, part.height) &&
            WithinAPixel(h.partX, part.partX) && WithinAPixel(h.partY, part.partY) &&
            WithinAPixel(h.partWidth, part.partWidth) && WithinAPixel(h.partHeight, part.partHeight))
            return &l;
    }
    return nullptr;
}

void SpriteCache::NoteMoving(Entry& e, Size size) {
    if (e.moving == size) return;
    e.moving = size;
    e.movingSince = frame_;
}

size_t SpriteCache::QueueMissing(std::span<const SpriteRequest> requests, bool skipOnDisk) {
    size_t incoming = 0;
    for (const SpriteRequest& r : requests) {
        Entry& e = Lookup(r.id);
        if (e.missing || !e.svg) continue;
        const Size size = Wanted(e, r, r.inLook ? SpriteVariant{SpriteLook::Recolored} : SpriteVariant{});
        // What this frame draws (the size asked for, or the closest while it changes) is not made room for.
        Level* held = FindLevel(e, size);
        if (!held) held = WhileResizing(e, size);
        if (held) {
            held->lastUsed = frame_;
            continue;
        }
        if (r.inLook) continue;  // made where it is drawn, as its look's source alone
        const bool queued = std::any_of(jobs_.begin(), jobs_.end(),
                                        [&](const Job& j) { return j.entry == &e && j.size == size; });
        if (queued) continue;
        incoming += static_cast<size_t>(size.rasterWidth()) * static_cast<size_t>(size.rasterHeight()) * 4;
        if (auto read = OpenOnDisk(e, size)) {
            if (!skipOnDisk) reads_.push_back(std::move(*read));
            continue;
        }
        QueueBands(e, r, size);
    }
    MakeRoom(incoming);
    return incoming;
}

void SpriteCache::MakeRoom(size_t incoming) {
    // A new screen's pictures come in while the last screen's are still held: the least recently drawn go
    // first, so the two are not held at once on top of the budget.
    while (incoming > 0 && bytes_ + incoming > budget_ && EvictOldest()) {
    }
}

void SpriteCache::Prefetch(std::span<const SpriteRequest> requests) {
    FinishJobs();
    jobs_.clear();
    reads_.clear();
    const size_t incoming = QueueMissing(requests, false);
    if (jobs_.size() < 2) {  // one picture is drawn as fast where it is met
        jobs_.clear();
        ReadFromDisk(false);
        return;
    }
    RunJobs();
#ifdef __GLIBC__
    // A new screen's worth of pictures leaves megabytes of freed buffers and parse trees in the heaps
    // (a GL driver's above all): handed back now, not held until the process ends.
    if (incoming >= kTrimBytes) malloc_trim(0);
#endif
}

void SpriteCache::PrefetchInBackground(std::span<const SpriteRequest> requests) {
    FinishJobs();
    jobs_.clear();
    QueueMissing(requests, true);
    if (!jobs_.empty()) StartJobs(true);
}

void SpriteCache::QueueBands(Entry& e, const SpriteRequest& r, Size size) {
    // A large picture (a backdrop) is the longest job of a new screen: cut it into bands of rows
    // rasterised side by side.
    const size_t pixels = static_cast<size_t>(size.rasterWidth()) * static_cast<size_t>(size.rasterHeight());
    const int bands = static_cast<int>(std::clamp<size_t>(pixels / kBandPixels, 1, kMaxBands));
    // The bands share one reading of the file.
    std::shared_ptr<const std::string> text;
    if (bands > 1)
        if (auto read = Files::ReadText(e.path)) text = std::make_shared<const std::string>(std::move(*read));
    std::shared_ptr<RasterDiskCache::Pending> keep;
    if (RasterKey key; Keepable(e, size) && KeyOf(e, size, key)) keep = disk_->Begin(key);
    std::shared_ptr<SliceSource> source;
    if (bands > 1 && size.sliceWidth > 0) source = std::make_shared<SliceSource>();
    const size_t first = jobs_.size();
    for (int band = 0; band < bands; ++band) {
        Job& j = jobs_.emplace_back();
        j.entry = &e;
        j.id = e.sprite->id;  // the entry's own: a request's id may be gone before a background job ends
        j.size = size;
        j.border = r.border;
        j.rowFrom = size.rasterHeight() * band / bands;
        j.rowTo = size.rasterHeight() * (band + 1) / bands;
        j.svgText = text;
        j.keep = keep;
        j.sliceSource = source;
        j.first = first;
    }
    jobs_[first].bands = jobs_[first].bandsLeft = bands;
}

void SpriteCache::RunJobs() {
    StartJobs(false);
    ReadFromDisk(true);  // while the bands are rasterised, as are the pictures kept on disk
    FinishJobs();
}

void SpriteCache::StartJobs(bool texturesFirst) {
    // Rasterising is the slow part of showing a new screen and each picture is independent: spread it over
    // the cores. This thread makes the textures (the renderer belongs to it) and puts each band in once it
    // is done, so only the bands in flight are held beside the textures.
    workers_ = std::make_unique<Workers>();
    workers_->done.reserve(jobs_.size());
    workers_->ready.reserve(jobs_.size());
    workers_->early.reserve(jobs_.size());
    const size_t count =
        std::min<size_t>(jobs_.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    // A large texture costs milliseconds of page faults: made while the bands are rasterised when this
    // thread waits for them anyway, else before the workers fault in their own memory (which slows it).
    auto makeTextures = [this, texturesFirst] {
        for (Job& j : jobs_)
            if (j.bands > 1) {
                j.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              j.size.rasterWidth(), j.size.rasterHeight());
                j.textureMade = true;
                if (!texturesFirst) PutFinished(false);
            }
    };
    if (texturesFirst) makeTextures();
    // Starting a thread waits for the memory of those running already: one thread starts the rest.
    workers_->threads.emplace_back([this, count] {
        std::vector<std::thread> more;
        more.reserve(count - 1);
        for (size_t i = 1; i < count; ++i) more.emplace_back([this] { Work(); });
        Work();
        for (std::thread& t : more) t.join();
    });
    if (!texturesFirst) makeTextures();
}

void SpriteCache::Work() {
    Workers& w = *workers_;
    for (size_t i = w.next++; i < jobs_.size(); i = w.next++) {
        Job& j = jobs_[i];
        j.surface = MakeBand(j);
        if (!j.surface) j.error = SDL_GetError();  // SDL keeps errors per thread
        j.opaque = j.surface && Opaque(j.surface);
        CopyBand(j);
        {
            const std::lock_guard<std::mutex> lock(w.mutex);
            w.done.push_back(i);
        }
        w.doneChanged.notify_one();
    }
}

void SpriteCache::PutFinished(bool wait) {
    Workers& w = *workers_;
    w.ready.clear();
    {
        std::unique_lock<std::mutex> lock(w.mutex);
        if (wait) w.doneChanged.wait(lock, [&] { return !w.done.empty(); });
        w.ready.swap(w.done);
    }
    w.taken += w.ready.size();
    // A band that beats its picture's texture waits for it; the others go in at once.
    w.early.insert(w.early.end(), w.ready.begin(), w.ready.end());
    size_t stillEarly = 0;
    for (size_t k : w.early) {
        const Job& first = jobs_[jobs_[k].first];
        if (first.bands > 1 && !first.textureMade)
            w.early[stillEarly++] = k;
        else
            PutBand(k);
    }
    w.early.resize(stillEarly);
}

void SpriteCache::FinishJobs() {
    if (!workers_) return;
    Workers& w = *workers_;
    while (w.taken < jobs_.size()) PutFinished(true);
    if (!w.early.empty()) PutFinished(false);
    for (std::thread& t : w.threads) t.join();
    workers_.reset();
    jobs_.clear();
}

void SpriteCache::PutBand(size_t k) {
    Job& band = jobs_[k];
    Job& first = jobs_[band.first];
    const bool whole = first.bands == 1;
    if (!band.surface) {
        first.failed = true;
        first.failure = band.error;
    } else if (!whole && first.texture) {
        // Straight into its rows of the texture: no whole-picture surface is made on the way, which saves
        // zeroing and copying megabytes, and as much peak memory.
        const SDL_Rect rows{0, band.rowFrom, band.size.rasterWidth(), band.rowTo - band.rowFrom};
        const bool fits = band.surface->w == rows.w && band.surface->h == rows.h &&
                          band.surface->format->format == SDL_PIXELFORMAT_RGBA32;
        if (!fits ||
            SDL_UpdateTexture(first.texture, &rows, band.surface->pixels, band.surface->pitch) != 0) {
            if (!fits) SDL_SetError("a band came out at the wrong size");
            SDL_DestroyTexture(first.texture);
            first.texture = nullptr;
        }
    }
    first.allOpaque = first.allOpaque && band.opaque;
    first.allKept = first.allKept && band.kept;
    if (!whole && band.surface) {
        SDL_FreeSurface(band.surface);
        band.surface = nullptr;
    }
    if (--first.bandsLeft == 0) FinishPicture(first);
}

void SpriteCache::FinishPicture(Job& first) {
    Entry& e = *first.entry;
    SpriteTexture made;
    if (first.failed) {
        SDL_SetError("%s", first.failure.c_str());
    } else if (first.surface) {
        made = Made(SDL_CreateTextureFromSurface(renderer_, first.surface), first.surface->w,
                    first.surface->h, 0, first.allOpaque);
    } else {
        made = Made(first.texture, first.size.rasterWidth(), first.size.rasterHeight(), 0, first.allOpaque);
        first.texture = nullptr;
    }
    if (made.texture) {
        ++picturesRasterised_;
        AddLevel(e, first.size, made);
        if (first.keep && first.allKept) disk_->Finish(std::move(first.keep), first.allOpaque);
    } else {
        WarnMissing(e, first.id,
                    first.failed ? std::string("cannot read ") + e.path.string() + ": " + SDL_GetError()
                                 : std::string("cannot make a texture: ") + SDL_GetError());
    }
    if (first.texture) SDL_DestroyTexture(first.texture);
    first.texture = nullptr;
    if (first.surface) SDL_FreeSurface(first.surface);
    first.surface = nullptr;
}

SpriteCache::Level* SpriteCache::AddLevel(Entry& e, Size size, const SpriteTexture& plain) {
    // The whole picture is made once its part on screen moved: the parts held are of no more use.
    if (size.partWidth == 0)
        std::erase_if(e.levels, [&](Level& l) {
            if (l.size.partWidth == 0 || !(l.size.Whole() == size) || l.lastUsed == frame_) return false;
            Release(l);
            return true;
        });
    Level level;
    level.size = size;
    level.lastUsed = frame_;
    level.plain = plain;
    level.plain.part = size.partWidth > 0;
    level.plain.partX = size.partX;
    level.plain.partY = size.partY;
    level.bytes = static_cast<size_t>(plain.width) * static_cast<size_t>(plain.height) * 4;
    level.plain.slimLeft = size.slimLeft;
    level.plain.slimMiddle = size.slimMiddle;
    level.plain.drawnWidth = size.width;
    bytes_ += level.bytes;
    if (size.partWidth == 0 && size.sliceWidth == 0 && plain.opaque) e.opaqueWhole = true;
    e.rasterisedAt = frame_;
    e.levels.push_back(std::move(level));
    return &e.levels.back();
}

SpriteTexture SpriteCache::Plain(const Entry& e, Level& level, const SpriteBorder& border) {
    level.plainDrawn = true;
    if (level.plain.texture) return level.plain;
    SDL_Surface* source = level.surface ? level.surface : MakeSurface(e, level.size, border);
    if (!source) return level.plain;
    const SpriteTexture made = Upload(source, 0);
    if (source != level.surface) SDL_FreeSurface(source);
    level.plain.texture = made.texture;
    if (made.texture) {
        const size_t bytes = static_cast<size_t>(made.width) * static_cast<size_t>(made.height) * 4;
        level.bytes += bytes;
        bytes_ += bytes;
    }
    return level.plain;
}

void SpriteCache::LetSourceGo(Level& level) {
    if (!level.surface) return;
    const size_t bytes = static_cast<size_t>(level.surface->pitch) * static_cast<size_t>(level.surface->h);
    SDL_FreeSurface(level.surface);
    level.surface = nullptr;
    level.sourceLetGo = true;
    level.bytes -= std::min(level.bytes, bytes);
    bytes_ -= std::min(bytes_, bytes);
}

void SpriteCache::DropPlain(Level& level) {
    if (!level.plain.texture) return;
    SDL_DestroyTexture(level.plain.texture);
    level.plain.texture = nullptr;
    const size_t bytes = static_cast<size_t>(level.plain.width) * static_cast<size_t>(level.plain.height) * 4;
    level.bytes -= std::min(level.bytes, bytes);
    bytes_ -= std::min(bytes_, bytes);
}

SpriteCache::Level* SpriteCache::LoadLevel(Entry& e, std::string_view id, Size size, SDL_Surface* surface,
                                           bool forLook) {
    if (!surface) {
        WarnMissing(e, id, std::string("cannot read ") + e.path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    if (forLook) {
        // Made for a look: the surface is the look's source, and no plain texture is made unless asked for.
        SpriteTexture sized;
        sized.width = surface->w;
        sized.height = surface->h;
        sized.opaque = Opaque(surface);
        ++picturesRasterised_;
        Level* level = AddLevel(e, size, sized);  // its bytes counted are the source's
        level->surface = surface;
        return level;
    }
    const SpriteTexture plain = Upload(surface, 0);
    if (plain.texture) ++picturesRasterised_;
    if (plain.texture && Keepable(e, size)) Keep(e, size, surface, plain.opaque);
    SDL_FreeSurface(surface);
    if (!plain.texture) {
        WarnMissing(e, id, std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    return AddLevel(e, size, plain);
}

SpriteCache::Level* SpriteCache::FindOrMake(Entry& e, std::string_view id, Size size,
                                            const SpriteBorder& border, bool forLook) {
    Level* level = FindLevel(e, size);
    // A part is noted when held too: one that swings between two sizes (sliding by fractions of a pixel)
    // keeps moving.
    if (!level || size.partWidth > 0) NoteMoving(e, size);
    if (!level) level = WhileResizing(e, size);
    if (!level)
        if (auto read = OpenOnDisk(e, size)) level = ReadLevel(*read);
    if (!level) level = LoadLevel(e, id, size, MakeSurface(e, size, border), forLook);
    return level;
}

SpriteTexture SpriteCache::Get(std::string_view id, float pixelWidth, float pixelHeight,
                               const SpriteVariant& variant) {
    SpriteRequest request;
    request.id = id;
    request.pixelWidth = pixelWidth;
    request.pixelHeight = pixelHeight;
    return Get(request, variant);
}

SpriteTexture SpriteCache::Get(const SpriteRequest& request, const SpriteVariant& variant) {
    FinishJobs();
    const std::string_view id = request.id;
    Entry& e = Lookup(id);
    if (e.missing) {
        WarnMissing(e, id, "no such sprite file");
        return Placeholder();
    }
    const Size size = Wanted(e, request, variant);
    Level* level = FindOrMake(e, id, size, request.border, variant.look != SpriteLook::Plain);
    if (!level) return Placeholder();
    level->lastUsed = frame_;
    if (variant.look == SpriteLook::Plain) return Plain(e, *level, request.border);

    const SpriteVariant key = variant.Quantised();
    for (const Variant& v : level->variants)
        if (v.key == key) return v.texture;
    if (!level->surface) {
        // Asked for again once let go: a look that changes (a tween), so the source stays from now on.
        if (level->sourceLetGo) level->keepSource = true;
        level->surface = MakeSurface(e, level->size, request.border);
        if (!level->surface) return Plain(e, *level, request.border);
        const size_t sourceBytes = static_cast<size_t>(level->surface->pitch) * level->surface->h;
        level->bytes += sourceBytes;
        bytes_ += sourceBytes;
        // A picture only ever drawn in its looks (a locked card) need not hold its plain texture: once the
        // frame is drawn it goes, and is made again if asked for.
        if (!level->plainDrawn) plainsToDrop_ = true;
    }
    SDL_Surface* made = nullptr;
    int pad = 0;
    switch (key.look) {
        case SpriteLook::Recolored:
            made = TextureEffects::Recolor(level->surface, key.brightness, key.luminosity, key.tint);
            break;
        case SpriteLook::Outline:
            pad = std::max(3, std::max(level->plain.width, level->plain.height) / 16);
            made = TextureEffects::Outline(level->surface, pad);
            break;
        case SpriteLook::Silhouette:
            made = TextureEffects::Silhouette(level->surface);
            break;
        case SpriteLook::Plain:
            break;
    }
    if (!made) return Plain(e, *level, request.border);
    SpriteTexture t = Upload(made, pad);
    SDL_FreeSurface(made);
    if (!t.texture) return Plain(e, *level, request.border);
    // A tweened setting walks through many steps; keep only the latest few of them.
    const size_t bytes = static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4;
    if (level->variants.size() >= kMaxVariants) {
        const SpriteTexture& old = level->variants.front().texture;
        const size_t oldBytes = static_cast<size_t>(old.width) * static_cast<size_t>(old.height) * 4;
        level->bytes -= std::min(level->bytes, oldBytes);
        bytes_ -= std::min(bytes_, oldBytes);
        SDL_DestroyTexture(old.texture);
        level->variants.erase(level->variants.begin());
    }
    level->variants.push_back({key, t});
    level->bytes += bytes;
    bytes_ += bytes;
    // One look needs its source no longer (a shadow, a locked card); one asked for again keeps it.
    if (!level->keepSource && level->variants.size() == 1) LetSourceGo(*level);
    return t;
}

void SpriteCache::Trim() {
    if (plainsToDrop_) {
        plainsToDrop_ = false;
        for (auto& [id, entry] : entries_)
            for (Level& l : entry.levels)
                if (!l.plainDrawn && !l.variants.empty()) DropPlain(l);
    }
    if (frame_ >= lastSweep_ + kStaleFrames / 2) {
        lastSweep_ = frame_;
        DropStaleSizes();
    }
    while (bytes_ > budget_ && EvictOldest()) {
    }
}

void SpriteCache::DropStaleSizes() {
    for (auto& [id, entry] : entries_) {
        if (entry.levels.size() < 2) continue;
        uint64_t newest = 0;
        for (const Level& l : entry.levels) newest = std::max(newest, l.lastUsed);
        std::erase_if(entry.levels, [&](Level& l) {
            if (l.lastUsed + kStaleFrames > frame_ || l.lastUsed == newest) return false;
            Release(l);
            return true;
        });
    }
}

bool SpriteCache::EvictOldest() {
    Entry* owner = nullptr;
    size_t index = 0;
    uint64_t oldest = frame_;
    for (auto& [id, entry] : entries_)
        for (size_t i = 0; i < entry.levels.size(); ++i)
            if (entry.levels[i].lastUsed < oldest) {
                oldest = entry.levels[i].lastUsed;
                owner = &entry;
                index = i;
            }
    if (!owner) return false;  // everything left was drawn this frame
    Release(owner->levels[index]);
    owner->levels.erase(owner->levels.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

}  // namespace engine
