#include "engine/sdl/SpriteCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/sdl/TextureEffects.h"

namespace engine {

namespace {
constexpr int kMinBucket = 16;
constexpr int kMaxBucket = 4096;
constexpr int kFineFrom = 1024;
constexpr int kFineStep = 128;
constexpr float kMissingSize = 64;
// Steps of the variant cache: 1/32 of the range for the floats, 1/16 per tint channel.
constexpr float kFloatStep = 1.0f / 32;
constexpr float kTintStep = 1.0f / 16;
constexpr size_t kMaxVariants = 12;

float Quantise(float v, float step) {
    return std::nearbyint(v / step) * step;
}

// The number an attribute of the <svg> tag starts with ("192", "80px"), or 0.
float Attribute(std::string_view tag, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const size_t at = tag.find(key);
    if (at == std::string_view::npos) return 0;
    const std::string rest(tag.substr(at + key.size(), 32));
    return std::strtof(rest.c_str(), nullptr);
}

// Width and height from the <svg> tag: its width and height, else its viewBox.
bool SvgSize(const std::string& text, float& w, float& h) {
    const size_t open = text.find("<svg");
    if (open == std::string::npos) return false;
    const size_t close = text.find('>', open);
    const std::string_view tag(text.data() + open, (close == std::string::npos ? text.size() : close) - open);
    w = Attribute(tag, "width");
    h = Attribute(tag, "height");
    if (w > 0 && h > 0) return true;
    const size_t vb = tag.find(" viewBox=\"");
    if (vb == std::string_view::npos) return false;
    const std::string box(tag.substr(vb + 10, 64));
    float v[4] = {0, 0, 0, 0};
    char* p = const_cast<char*>(box.c_str());
    for (float& f : v) f = std::strtof(p, &p);
    w = v[2];
    h = v[3];
    return w > 0 && h > 0;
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
    : renderer_(renderer), folder_(std::move(spritesFolder)) {}

SpriteCache::~SpriteCache() {
    Clear();
}

void SpriteCache::Clear() {
    for (auto& [id, entry] : entries_) {
        for (Level& level : entry.levels) {
            if (level.plain.texture) SDL_DestroyTexture(level.plain.texture);
            if (level.surface) SDL_FreeSurface(level.surface);
            for (Variant& v : level.variants)
                if (v.texture.texture) SDL_DestroyTexture(v.texture.texture);
        }
        entry.levels.clear();
    }
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
    placeholder_ = {};
}

int SpriteCache::Bucket(float pixels) {
    // Powers of two and the quarter steps between them, so a picture is never shrunk by more than a fifth;
    // above 1024 steps of 128, so a full-screen backdrop is rasterised at the screen's own size and drawn
    // without scaling.
    for (int base = kMinBucket; base < kFineFrom; base *= 2)
        for (int quarter = 4; quarter < 8; ++quarter) {
            const int b = base * quarter / 4;
            if (static_cast<float>(b) >= pixels) return b;
        }
    const int steps = static_cast<int>(std::ceil(std::max(0.0f, pixels - kFineFrom) / kFineStep));
    return std::min(kMaxBucket, kFineFrom + steps * kFineStep);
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
        e.missing = !text || !SvgSize(*text, w, h);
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

SDL_Surface* SpriteCache::Rasterise(const Entry& e, int bucket) const {
    SDL_Surface* raw = nullptr;
    if (e.svg) {
        const float longest = std::max(e.sprite->width, e.sprite->height);
        const int w = std::max(1, static_cast<int>(std::lround(e.sprite->width * bucket / longest)));
        const int h = std::max(1, static_cast<int>(std::lround(e.sprite->height * bucket / longest)));
        SDL_RWops* rw = SDL_RWFromFile(e.path.string().c_str(), "rb");
        if (!rw) return nullptr;
        raw = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
    } else {
        raw = IMG_Load(e.path.string().c_str());
    }
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

SpriteTexture SpriteCache::Upload(SDL_Surface* surface, int pad) {
    SpriteTexture t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!t.texture) return t;
    ++texturesCreated_;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    t.width = surface->w;
    t.height = surface->h;
    t.pad = pad;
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

int SpriteCache::BucketOf(const Entry& e, float pixelWidth, float pixelHeight) {
    // PNGs have one size; SVGs are rasterised at the bucket that covers the drawn size.
    if (!e.svg) return 0;
    const float longest = std::max(e.sprite->width, e.sprite->height);
    const float scale = std::max(pixelWidth / e.sprite->width, pixelHeight / e.sprite->height);
    return Bucket(longest * scale);
}

SpriteCache::Level* SpriteCache::FindLevel(Entry& e, int bucket) {
    for (Level& l : e.levels)
        if (l.bucket == bucket) return &l;
    return nullptr;
}

void SpriteCache::Prefetch(std::span<const SpriteRequest> requests) {
    jobs_.clear();
    for (const SpriteRequest& r : requests) {
        Entry& e = Lookup(r.id);
        if (e.missing || !e.svg) continue;
        const int bucket = BucketOf(e, r.pixelWidth, r.pixelHeight);
        if (FindLevel(e, bucket)) continue;
        const bool queued = std::any_of(jobs_.begin(), jobs_.end(),
                                        [&](const Job& j) { return j.entry == &e && j.bucket == bucket; });
        if (!queued) jobs_.push_back({&e, r.id, bucket, nullptr, {}});
    }
    if (jobs_.size() < 2) return;  // one picture is drawn as fast where it is met
    // Rasterising is the slow part of showing a new screen and each picture is independent: spread it over
    // the cores, then make the textures here (the renderer belongs to this thread).
    const size_t workers =
        std::min<size_t>(jobs_.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < jobs_.size(); i = next++) {
            Job& j = jobs_[i];
            j.surface = Rasterise(*j.entry, j.bucket);
            if (!j.surface) j.error = SDL_GetError();  // SDL keeps errors per thread
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(workers - 1);
    for (size_t i = 1; i < workers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    for (Job& j : jobs_) {
        if (!j.surface) SDL_SetError("%s", j.error.c_str());
        LoadLevel(*j.entry, j.id, j.bucket, j.surface);
    }
    jobs_.clear();
}

SpriteCache::Level* SpriteCache::LoadLevel(Entry& e, std::string_view id, int bucket, SDL_Surface* surface) {
    if (!surface) {
        WarnMissing(e, id, std::string("cannot read ") + e.path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    Level level;
    level.bucket = bucket;
    level.plain = Upload(surface, 0);
    SDL_FreeSurface(surface);
    if (!level.plain.texture) {
        WarnMissing(e, id, std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    e.levels.push_back(std::move(level));
    return &e.levels.back();
}

SpriteTexture SpriteCache::Get(std::string_view id, float pixelWidth, float pixelHeight,
                               const SpriteVariant& variant) {
    Entry& e = Lookup(id);
    if (e.missing) {
        WarnMissing(e, id, "no such sprite file");
        return Placeholder();
    }
    const int bucket = BucketOf(e, pixelWidth, pixelHeight);
    Level* level = FindLevel(e, bucket);
    if (!level) level = LoadLevel(e, id, bucket, Rasterise(e, bucket));
    if (!level) return Placeholder();
    if (variant.look == SpriteLook::Plain) return level->plain;

    const SpriteVariant key = variant.Quantised();
    for (const Variant& v : level->variants)
        if (v.key == key) return v.texture;
    if (!level->surface) level->surface = Rasterise(e, bucket);
    if (!level->surface) return level->plain;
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
    if (!made) return level->plain;
    SpriteTexture t = Upload(made, pad);
    SDL_FreeSurface(made);
    if (!t.texture) return level->plain;
    // A tweened setting walks through many steps; keep only the latest few of them.
    if (level->variants.size() >= kMaxVariants) {
        SDL_DestroyTexture(level->variants.front().texture.texture);
        level->variants.erase(level->variants.begin());
    }
    level->variants.push_back({key, t});
    return t;
}

}  // namespace engine
