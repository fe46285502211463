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
    bool opaque = false;  // every pixel fully covered: drawn at full alpha it needs no blending
};

// A picture about to be drawn at this many pixels; a nine-sliced one (sliceScale > 0) keeps its borders
// at `sliceScale` screen pixels per sprite pixel.
struct SpriteRequest {
    std::string_view id;
    float pixelWidth = 0;
    float pixelHeight = 0;
    float sliceScale = 0;
    SpriteBorder border;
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
// the same id is used when there is no SVG) on first use and caches them per drawn size: SVGs are
// rasterised at exactly the whole-pixel size they are drawn at (stretched to it when the aspect differs),
// so an upright draw is an unscaled copy. The textures are held within a byte budget: past it the least
// recently drawn go first, and a size of a picture not drawn for a while is dropped once another size of
// it is drawn (after a resize), so memory stays bounded however often the window changes. While a
// picture's drawn size keeps changing (an animated scale) it is rasterised at most every few frames and the
// closest size is drawn scaled in between. A missing or
// unreadable sprite draws a magenta-and-black checker and logs one warning naming it. Owns every texture
// it made and the Sprite records it hands out (they live as long as the cache). Main thread only.
class SpriteCache {
public:
    SpriteCache(SDL_Renderer* renderer, std::filesystem::path spritesFolder);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The sprite record for an id, with its natural size read from the file's header (64 x 64 for a
    // missing sprite); the same pointer every time.
    const Sprite* Find(std::string_view id);
    // The texture of `id` for drawing the whole picture at `pixelWidth` x `pixelHeight` pixels (rounded
    // to whole pixels; a PNG has its one size).
    SpriteTexture Get(std::string_view id, float pixelWidth, float pixelHeight,
                      const SpriteVariant& variant = {});
    // The same for a request, which may be nine-sliced: then the texture is the whole sliced picture at
    // the drawn size (corners at their scale, edges and centre stretched), composed once.
    SpriteTexture Get(const SpriteRequest& request, const SpriteVariant& variant = {});
    // Rasterises, on several threads at once, the requested pictures not yet cached at their size, so a new
    // screen full of pictures appears sooner; cheap when everything is cached. Ids must outlive the call.
    void Prefetch(std::span<const SpriteRequest> requests);
    // Whether the id names a sprite file that exists (no warning, no loading).
    bool Exists(std::string_view id);

    // A frame begins: what is drawn from here on counts as drawn in this frame.
    void BeginFrame() { ++frame_; }
    // Frees textures past the budget (least recently drawn first, never one drawn this frame) and the
    // sizes no longer drawn. Cheap when nothing is due.
    void Trim();
    // The most bytes of texture memory the cache keeps past one frame's needs.
    void SetBudget(size_t bytes) { budget_ = bytes; }
    size_t bytesHeld() const { return bytes_; }
    // The pixel size a picture drawn at `pixels` is rasterised at.
    static int PixelSize(float pixels);
    // Textures made so far (the benchmark checks that none are made per frame once warm).
    uint64_t texturesCreated() const { return texturesCreated_; }
    // Drops every texture (a renderer reset); sprite records stay valid.
    void Clear();

private:
    struct Size {
        int width = 0;
        int height = 0;
        int sliceWidth = 0;  // a sliced composition: the width its source is rasterised at (else 0)
        int sliceHeight = 0;
        bool operator==(const Size&) const = default;
    };
    struct Variant {
        SpriteVariant key;
        SpriteTexture texture;
    };
    struct Level {
        Size size;  // rasterised size (0 x 0 for a PNG, which has one)
        uint64_t lastUsed = 0;
        size_t bytes = 0;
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
        uint64_t rasterisedAt = 0;  // the frame it was last rasterised in
    };

    Entry& Lookup(std::string_view id);
    struct Job {
        Entry* entry;
        std::string_view id;
        Size size;
        SpriteBorder border;
        int rowFrom;  // the band of rows it rasterises (the whole picture: 0 .. height)
        int rowTo;
        SDL_Surface* surface;
        std::string error;
    };

    static Size SizeOf(const Entry& entry, const SpriteRequest& request);
    static Level* FindLevel(Entry& entry, Size size);
    // The level to draw at `size` while the entry's drawn size is still changing (an animated scale): the
    // closest one there is, or nullptr when it is time to rasterise the size asked for.
    Level* WhileResizing(Entry& entry, Size size) const;
    Level* FindOrMake(Entry& entry, std::string_view id, Size size, const SpriteBorder& border);
    // Takes ownership of `surface` (nullptr: the picture could not be read).
    Level* LoadLevel(Entry& entry, std::string_view id, Size size, SDL_Surface* surface);
    // Rows rowFrom..rowTo (all by default) of the picture drawn at `size`.
    SDL_Surface* Rasterise(const Entry& entry, Size size, int rowFrom = 0, int rowTo = -1) const;
    // One surface from the bands of jobs from..to (frees them); nullptr when one is missing.
    SDL_Surface* Stitch(size_t from, size_t to);
    // The picture at `size`: rasterised, or for a slice size composed from the nine parts.
    SDL_Surface* MakeSurface(const Entry& entry, Size size, const SpriteBorder& border) const;
    SpriteTexture Upload(SDL_Surface* surface, int pad);
    SpriteTexture Placeholder();
    void WarnMissing(Entry& entry, std::string_view id, const std::string& why);
    void Release(Level& level);
    void DropStaleSizes();
    bool EvictOldest();

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<Job> jobs_;
    SpriteTexture placeholder_;
    uint64_t texturesCreated_ = 0;
    uint64_t frame_ = 1;
    uint64_t lastSweep_ = 0;
    size_t bytes_ = 0;
    size_t budget_ = size_t{32} << 20;
};

}  // namespace engine
