#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// A texture ready to draw; `pad` is the transparent margin some variants add on every side (in pixels).
struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int pad = 0;
    bool placeholder = false;
};

// A picture about to be drawn at about this many pixels.
struct SpriteRequest {
    std::string_view id;
    float pixelWidth = 0;
    float pixelHeight = 0;
};

// Which prepared look of a sprite to draw.
enum class SpriteLook : uint8_t { Plain = 0, Recolored = 1, Outline = 2, Silhouette = 3 };

// A prepared look with its settings, quantised so that a tweened value reuses a few textures.
struct SpriteVariant {
    SpriteLook look = SpriteLook::Plain;
    float brightness = 1;
    float luminosity = 0;
    Color tint = Color::white();
    bool operator==(const SpriteVariant&) const = default;
    // Rounds the settings to the steps variants are cached at.
    SpriteVariant Quantised() const;
};

// Loads the game's pictures by sprite id (the path under the sprites folder without ".svg"; a ".png" of
// the same id is used when there is no SVG) on first use and caches them per size bucket: SVGs are
// rasterised at the size they are drawn at, rounded up to a bucket so a slowly scaling picture reuses one
// texture. A missing or unreadable sprite draws a magenta-and-black checker and logs one warning naming it.
// Owns every texture it made and the Sprite records it hands out (they live as long as the cache).
// Main thread only.
class SpriteCache {
public:
    SpriteCache(SDL_Renderer* renderer, std::filesystem::path spritesFolder);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The sprite record for an id, with its natural size read from the file's header (64 x 64 for a
    // missing sprite); the same pointer every time.
    const Sprite* Find(std::string_view id);
    // The texture of `id` for drawing the whole picture at about `pixelWidth` x `pixelHeight` pixels.
    SpriteTexture Get(std::string_view id, float pixelWidth, float pixelHeight,
                      const SpriteVariant& variant = {});
    // Rasterises, on several threads at once, the requested pictures not yet cached at their size, so a new
    // screen full of pictures appears sooner; cheap when everything is cached. Ids must outlive the call.
    void Prefetch(std::span<const SpriteRequest> requests);
    // Whether the id names a sprite file that exists (no warning, no loading).
    bool Exists(std::string_view id);

    // The longest side a picture needed at `pixels` is rasterised at.
    static int Bucket(float pixels);
    // Textures made so far (the benchmark checks that none are made per frame once warm).
    uint64_t texturesCreated() const { return texturesCreated_; }
    // Drops every texture (a renderer reset); sprite records stay valid.
    void Clear();

private:
    struct Variant {
        SpriteVariant key;
        SpriteTexture texture;
    };
    struct Level {
        int bucket = 0;
        SpriteTexture plain;
        SDL_Surface* surface = nullptr;  // kept once a variant is asked for
        std::vector<Variant> variants;
    };
    struct Entry {
        std::filesystem::path path;
        bool svg = false;
        bool missing = false;
        bool warned = false;
        std::unique_ptr<Sprite> sprite;
        std::vector<Level> levels;
    };

    Entry& Lookup(std::string_view id);
    struct Job {
        Entry* entry;
        std::string_view id;
        int bucket;
        SDL_Surface* surface;
        std::string error;
    };

    static int BucketOf(const Entry& entry, float pixelWidth, float pixelHeight);
    static Level* FindLevel(Entry& entry, int bucket);
    // Takes ownership of `surface` (nullptr: the picture could not be read).
    Level* LoadLevel(Entry& entry, std::string_view id, int bucket, SDL_Surface* surface);
    SDL_Surface* Rasterise(const Entry& entry, int bucket) const;
    SpriteTexture Upload(SDL_Surface* surface, int pad);
    SpriteTexture Placeholder();
    void WarnMissing(Entry& entry, std::string_view id, const std::string& why);

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<Job> jobs_;
    SpriteTexture placeholder_;
    uint64_t texturesCreated_ = 0;
};

}  // namespace engine
