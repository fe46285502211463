#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Color.h"
#include "engine/sdl/RasterDiskCache.h"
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
    // Only a part of the picture was rasterised (the part on screen): the texture's top-left sits this many
    // pixels into the whole picture as drawn.
    bool part = false;
    int partX = 0;
    int partY = 0;
    // A large sliced picture whose middle columns are all alike is held slim: its texture is the left
    // part (`slimLeft` wide), `slimMiddle` of the middle columns and the right part (`width` is the
    // texture's), and drawn `drawnWidth` wide the middle columns repeat across between the two parts.
    int slimLeft = 0;
    int slimMiddle = 0;
    int drawnWidth = 0;
    bool slim() const { return slimMiddle > 0; }
};

// A picture about to be drawn at this many pixels; a nine-sliced one (sliceScale > 0) keeps its borders
// at `sliceScale` screen pixels per sprite pixel.
struct SpriteRequest {
    std::string_view id;
    float pixelWidth = 0;
    float pixelHeight = 0;
    float sliceScale = 0;
    SpriteBorder border;
    // The part on screen, in drawn pixels from the picture's top-left (width 0: all of it). A plain picture
    // larger than the screen (a backdrop) is rasterised only there, unless that part moves.
    int visibleX = 0;
    int visibleY = 0;
    int visibleWidth = 0;
    int visibleHeight = 0;
    // Drawn in one of its looks: not rasterised ahead, since its plain picture would go unused (it is
    // made where it is drawn, as the look's source).
    bool inLook = false;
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
// closest size is drawn scaled in between. Given a folder for it, the large plain pictures (backdrops) are
// also kept on disk and read back on a later run instead of being rasterised again. A missing or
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
    // Starts rasterising the requested pictures that are neither cached nor kept on disk on worker threads
    // and returns at once; the next call that draws, prefetches or clears takes them in (waiting for the
    // rest). For the pictures of a screen named before it is built: the first one, while the game loads.
    void PrefetchInBackground(std::span<const SpriteRequest> requests);
    // Whether the picture drawn as requested is known to cover every pixel: its texture at that size is
    // held and opaque, or it was opaque whole at some size (art that covers its box at one size does at
    // all), or the disk cache keeps it at that size as opaque. False while unknown (nothing is rasterised
    // or read to find out).
    bool KnownOpaque(const SpriteRequest& request);
    // Whether the id names a sprite file that exists (no warning, no loading).
    bool Exists(std::string_view id);

    // A frame begins: what is drawn from here on counts as drawn in this frame.
    void BeginFrame() { ++frame_; }
    // Frees textures past the budget (least recently drawn first, never one drawn this frame), the sizes
    // no longer drawn and the plain textures of pictures drawn only in their looks. Cheap when nothing is
    // due.
    void Trim();
    // The most bytes of texture memory the cache keeps once a frame is drawn (more when the frame itself
    // draws more).
    void SetBudget(size_t bytes) { budget_ = bytes; }
    size_t bytesHeld() const { return bytes_; }
    // The pixel size a picture drawn at `pixels` is rasterised at.
    static int PixelSize(float pixels);
    // Textures made so far (the benchmark checks that none are made per frame once warm).
    uint64_t texturesCreated() const { return texturesCreated_; }
    // Drops every texture (a renderer reset); sprite records stay valid.
    void Clear();
    // Keeps large rasterised pictures in `folder` across runs (empty: not at all, the default).
    void SetDiskCache(const std::filesystem::path& folder);
    // Waits until the pictures being written to the disk cache are written.
    void FlushDiskCache();
    // Pictures read back from the disk cache so far.
    uint64_t picturesReadFromDisk() const { return picturesRead_; }
    // Pictures rasterised so far (a looked variant made from one is not another).
    uint64_t picturesRasterised() const { return picturesRasterised_; }

private:
    struct Size {
        int width = 0;
        int height = 0;
        int sliceWidth = 0;  // a sliced composition: the width its source is rasterised at (else 0)
        int sliceHeight = 0;
        int partX = 0;  // only this part of the picture drawn at width x height is rasterised (width 0: all)
        int partY = 0;
        int partWidth = 0;
        int partHeight = 0;
        // Held slim (sliced only): the left and right parts' widths, and how many of the middle columns are
        // kept between them (0: not slim).
        int slimLeft = 0;
        int slimMiddle = 0;
        int slimRight = 0;
        bool operator==(const Size&) const = default;
        bool slim() const { return slimMiddle > 0; }
        int rasterWidth() const {
            return slim() ? slimLeft + slimMiddle + slimRight : partWidth > 0 ? partWidth : width;
        }
        int rasterHeight() const { return partWidth > 0 ? partHeight : height; }
        Size Whole() const {
            return {width, height, sliceWidth, sliceHeight, 0, 0, 0, 0, slimLeft, slimMiddle, slimRight};
        }
    };
    struct Variant {
        SpriteVariant key;
        SpriteTexture texture;
    };
    struct Level {
        Size size;  // rasterised size (0 x 0 for a PNG, which has one)
        uint64_t lastUsed = 0;
        size_t bytes = 0;
        SpriteTexture plain;  // its texture let go (null) while only looks are drawn, its sizes kept
        bool plainDrawn = false;
        bool sourceLetGo = false;        // the source was freed once its first look was made
        bool keepSource = false;         // ... and asked for again (the look changes): it stays
        SDL_Surface* surface = nullptr;  // the looks' source: made for a look, kept from a second on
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
        Size moving;                // the last size asked for that it had no picture of
        uint64_t movingSince = 0;   // the frame that size was first asked for
        uint64_t sourceHash = 0;    // of the file's bytes, once the disk cache asked for it
        bool opaqueWhole = false;   // opaque throughout: its text says so, or it came out so whole
        bool hashed = false;
        // Whether the middle columns of its source are alike, row by row, at each slice size looked at; and
        // the slim sizes worked out from that, for the sizes asked for lately.
        struct MiddleCheck {
            int sliceWidth = 0, sliceHeight = 0;
            bool alike = false;
        };
        std::vector<MiddleCheck> middleChecks;
        std::vector<Size> slimSizes;
    };

    Entry& Lookup(std::string_view id);
    // The small picture a sliced one is composed from, rasterised once by the first of its bands.
    struct SliceSource {
        std::once_flag once;
        SDL_Surface* surface = nullptr;
        std::string error;
        ~SliceSource();
    };
    // One band of rows of a picture being rasterised (a whole picture is one band).
    struct Job {
        Entry* entry = nullptr;
        std::string_view id;
        Size size;
        SpriteBorder border;
        int rowFrom = 0;  // the band of rows it rasterises (the whole picture: 0 .. height)
        int rowTo = 0;
        std::shared_ptr<const std::string> svgText;      // read once for all bands of a picture (or none)
        std::shared_ptr<RasterDiskCache::Pending> keep;  // the picture on its way to the disk cache
        std::shared_ptr<SliceSource> sliceSource;        // a sliced picture's, shared by its bands (or none)
        size_t first = 0;                                // the index of its picture's first band
        // Set by the worker that rasterised it.
        SDL_Surface* surface = nullptr;
        std::string error;
        bool opaque = false;
        bool kept = false;  // its rows went to `keep`
        // On the first band, for the whole picture, kept by the main thread alone: the texture the bands
        // go into, how many bands there are and are still due, whether all are opaque, and the first
        // failure.
        SDL_Texture* texture = nullptr;
        bool textureMade = false;  // (or failed to be)
        int bands = 0;
        int bandsLeft = 0;
        bool allOpaque = true;
        bool allKept = true;
        bool failed = false;
        std::string failure;
    };

    // The size of a request; a plain sliced picture is slim where it can be.
    Size SizeOf(Entry& entry, const SpriteRequest& request, bool plain) const;
    // The size to draw a request at: a part only while no whole picture of that size is there and no other
    // part of it was asked for (a part that moves would be rasterised over and over).
    Size Wanted(Entry& entry, const SpriteRequest& request, const SpriteVariant& variant) const;
    // Makes a large sliced size slim when its source's middle columns are alike in every row (its source
    // is rasterised once per slice size to find out).
    void Slim(Entry& entry, Size& size, const SpriteBorder& border) const;
    // Whether `alikeIn` finds the middle columns alike in the entry's source at the size's slice size
    // (rasterised to find out the first time that slice size is asked about).
    bool MiddleAlike(Entry& entry, Size size, const std::function<bool(const SDL_Surface&)>& alikeIn) const;

    static Level* FindLevel(Entry& entry, Size size);
    // The level to draw at `size` while the entry's drawn size is still changing (an animated scale, or a
    // part sliding by fractions of a pixel): the closest one there is, or nullptr when it is time to
    // rasterise the size asked for. A small picture a pixel off stands in for good.
    Level* WhileResizing(Entry& entry, Size size) const;
    // A part held within a pixel of `part` on every side (nullptr: none).
    static Level* NearPart(Entry& entry, Size part);
    // A small whole picture held within a pixel of `size` each way (nullptr: none). The renderer copies it
    // at its own size, so a picture that sways between two sizes needs no second one.
    static Level* NearWhole(Entry& entry, Size size);
    // Notes a size asked for that has no picture of its own (a part's, every size asked for), so a size
    // that holds still can be told from one that keeps moving.
    void NoteMoving(Entry& entry, Size size);
    Level* FindOrMake(Entry& entry, std::string_view id, Size size, const SpriteBorder& border, bool forLook);
    // Takes ownership of `surface` (nullptr: the picture could not be read).
    // (For a look, the surface is kept as the level's source and no plain texture is made.)
    Level* LoadLevel(Entry& entry, std::string_view id, Size size, SDL_Surface* surface, bool forLook);
    // Rows rowFrom..rowTo (all by default) of the picture drawn at `size`, from the SVG's text when given.
    SDL_Surface* Rasterise(const Entry& entry, Size size, int rowFrom = 0, int rowTo = -1,
                           const std::string* svgText = nullptr) const;
    void QueueBands(Entry& entry, const SpriteRequest& request, Size size);
    // Queues the requested pictures not cached yet; those on disk go to reads_ (or, with `skipOnDisk`,
    // nowhere: they are read where met). The bytes of the pictures to come in.
    size_t QueueMissing(std::span<const SpriteRequest> requests, bool skipOnDisk);
    // Evicts the least recently drawn (never what this frame draws) until `incoming` more bytes fit the
    // budget.
    void MakeRoom(size_t incoming);
    // Rasterises the queued jobs on several threads while this one puts each finished band in place.
    void RunJobs();
    // Starts the workers on the queued jobs (the textures of banded pictures made before they start, or
    // after); FinishJobs puts each finished band in place as it comes and returns once all are (at once
    // when none are under way).
    void StartJobs(bool texturesFirst);
    void FinishJobs();
    // Puts the bands finished so far in place (first waiting for one, with `wait`).
    void PutFinished(bool wait);
    void Work();
    void PutBand(size_t job);
    // The level of a picture whose bands are all in (or the warning of one that failed).
    void FinishPicture(Job& first);
    // The picture at `size`: rasterised, or for a slice size composed from the nine parts.
    SDL_Surface* MakeSurface(const Entry& entry, Size size, const SpriteBorder& border) const;
    // A job's rows of its picture (on a worker).
    SDL_Surface* MakeBand(const Job& job) const;
    // Rows rowFrom..rowTo of the sliced picture at `size`, its nine parts stretched from `source`.
    static SDL_Surface* Compose(const Entry& entry, Size size, const SpriteBorder& border,
                                const SDL_Surface& source, int rowFrom, int rowTo);
    SpriteTexture Upload(SDL_Surface* surface, int pad);
    // A texture just made (nullptr: none), set up for drawing and counted.
    SpriteTexture Made(SDL_Texture* texture, int width, int height, int pad, bool opaque);
    Level* AddLevel(Entry& entry, Size size, const SpriteTexture& plain);
    // The level's plain texture, made again (from its source, rasterised anew if let go) when it was let go.
    SpriteTexture Plain(const Entry& entry, Level& level, const SpriteBorder& border);
    // Frees the source the level's looks are made from (made again if another look is asked for).
    void LetSourceGo(Level& level);
    // Lets the plain texture of a level go (made again if asked for).
    void DropPlain(Level& level);
    // Whether a picture at `size` is worth keeping on disk (a large plain one, with a disk cache set).
    bool Keepable(const Entry& entry, Size size) const;
    // The disk cache's key for the entry at `size`; false when the file cannot be read to hash it.
    static bool KeyOf(Entry& entry, Size size, RasterKey& key);
    // A picture the disk cache holds, its header checked, its pixels still to read.
    struct DiskRead {
        Entry* entry = nullptr;
        Size size;
        RasterKey key;
        RasterDiskCache::Found found;
    };
    // The disk cache's file for the entry at `size`, opened; none when it holds none (or a damaged one).
    std::optional<DiskRead> OpenOnDisk(Entry& entry, Size size);
    // The level read from an opened file (nullptr when it ends early); with `putBands`, the bands the
    // workers finish meanwhile are put in place as it reads.
    Level* ReadLevel(DiskRead& read, bool putBands = false);
    // The prefetched pictures found on disk, read into their textures.
    void ReadFromDisk(bool putBands);
    // Hands a rasterised picture to the disk cache.
    void Keep(Entry& entry, Size size, const SDL_Surface* surface, bool opaque);
    // A worker writes its band's rows to the picture on its way to the disk cache.
    static void CopyBand(Job& band);
    SpriteTexture Placeholder();
    void WarnMissing(Entry& entry, std::string_view id, const std::string& why);
    void Release(Level& level);
    void DropStaleSizes();
    bool EvictOldest();

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<Job> jobs_;
    // The workers on jobs_ and what they hand back (none while no jobs are under way).
    struct Workers {
        std::atomic<size_t> next{0};
        std::mutex mutex;
        std::condition_variable doneChanged;
        std::vector<size_t> done;
        // This thread's own: the bands last taken from `done`, those taken before their picture's texture
        // was made, and how many were taken in all.
        std::vector<size_t> ready;
        std::vector<size_t> early;
        size_t taken = 0;
        std::vector<std::thread> threads;
    };
    std::unique_ptr<Workers> workers_;
    std::vector<DiskRead> reads_;  // prefetched pictures to read from the disk cache
    SpriteTexture placeholder_;
    uint64_t texturesCreated_ = 0;
    uint64_t picturesRead_ = 0;
    uint64_t picturesRasterised_ = 0;
    uint64_t frame_ = 1;
    uint64_t lastSweep_ = 0;
    bool plainsToDrop_ = false;  // a look was made for a level whose plain texture was never drawn
    size_t bytes_ = 0;
    size_t budget_ = size_t{12} << 20;
    std::unique_ptr<RasterDiskCache> disk_;
};

}  // namespace engine
