#pragma once

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <vector>

namespace engine {

// Keeps the last frame's picture in a texture of the screen's size and redraws only where it changed. A
// renderer that rasterises on the CPU (a GL driver without a GPU) pays for every pixel of every layer, and
// a screen's backdrop, shades, vignette and panels cover it several times over while little of it moves.
// A frame's draw calls are recorded, then compared call by call with the last frame's; the boxes around
// the calls that changed (where they were and where they are) are redrawn into the texture with every
// call that reaches them, clipped to them, and the texture is copied to the screen. Clipped drawing
// gives the same pixels as drawing the whole, so the picture is the one drawing every call would give.
// When most of the screen changes, the calls are drawn straight to the screen as they came. Calls under
// one that covers the whole screen without blending are not drawn at all. A frame the same as the last,
// while the screen still shows that one, is not drawn at all: a GL driver without a GPU allocates for
// every draw, flush and present, however small.
// A call of many disjoint plain-colour triangles (a gradient's bands) that holds still is drawn from a
// picture of itself (a sheet): one quad instead of thousands of triangles.
// Owns the recorded calls of two frames, the texture and the sheets. Main thread only.
class FrameCache {
public:
    explicit FrameCache(SDL_Renderer* renderer);
    ~FrameCache();
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;

    // Starts recording a frame drawn over a target of `width` x `height` pixels with the background
    // `clear` (End clears the target when it draws the calls straight on it; a copy of the kept picture
    // covers it whole).
    // Textures are told apart by a mark the cache puts in their user data, not by address (a new texture
    // can take a freed one's), and are taken to keep the pixels they had when first drawn.
    void Begin(int width, int height, SDL_Color clear);
    // The clip of the calls that follow (null: none).
    void SetClip(const SDL_Rect* clip);
    // Records one call: `texture` may be null (plain colours, drawn with `blend` as the draw blend mode).
    // Indices count from `vertices`. `disjoint`: no two triangles overlap and all lie on whole pixels (a
    // gradient's bands), so a call of many may be drawn from a sheet. `stamp`: nonzero when every call
    // given the same stamp has the same vertices and indices (they are then not compared).
    void Add(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
             const int* indices, int indexCount, bool disjoint = false, uint64_t stamp = 0);
    // Draws the frame; false when it was the same as the last one and `screenShowsLast` (the screen still
    // shows what the last End drew), so nothing was drawn and nothing is to be presented.
    bool End(bool screenShowsLast = false);
    // Forgets every picture kept (the renderer lost its textures' contents).
    void Forget();

    // What the last frame cost: the pixels redrawn (the whole screen when drawn straight), whether it
    // came from the texture, and how many calls were drawn from sheets.
    int64_t redrawnPixels() const { return redrawn_; }
    bool kept() const { return kept_; }
    int sheetCalls() const { return sheetsUsed_; }

private:
    struct Call {
        SDL_Texture* texture = nullptr;
        uintptr_t mark = 0;  // the texture's user data mark
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        bool clipped = false;
        SDL_Rect clip{};
        int vertexFrom = 0, vertexCount = 0, indexFrom = 0, indexCount = 0;
        SDL_Rect box{};      // the whole pixels it can touch, on screen
        bool sheet = false;  // disjoint plain-colour triangles, enough of them to be worth a sheet
        uint64_t stamp = 0;
        bool covers = false;  // drawn without blending over every pixel: nothing before it shows
    };
    struct Frame {
        std::vector<Call> calls;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    // One heavy call drawn with blending off into a clear texture the size of its box: the texture
    // blended over the screen gives each pixel what the call's one triangle there would. A stamped call
    // is told by its stamp, so only an unstamped one keeps a copy of its triangles to compare with (a
    // vignette's are megabytes); either is composed from the frame's own call.
    struct Sheet {
        SDL_Texture* texture = nullptr;
        SDL_Rect box{};
        int vertexCount = 0, indexCount = 0;  // 0: free
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        uint64_t stamp = 0;
        bool composed = false;
        uint64_t lastUsed = 0;
    };

    bool Same(const Call& a, const Frame& fa, const Call& b, const Frame& fb) const;
    // Whether the call, drawn without blending, is upright rectangles (two triangles each, as quads come)
    // that cover the whole screen between them without overlapping.
    bool CoversScreen(const Call& c, const SDL_Vertex* vertices, const int* indices) const;
    // How many calls at the start of this frame are hidden under a later one that covers the screen.
    int Hidden() const;
    // Gathers the boxes of what changed since the last frame into dirty_; false when it is too much.
    bool FindChanges();
    void AddDirty(const SDL_Rect& box);
    // Draws calls [from, to) over the current target, each only within the boxes `within` (null:
    // anywhere), which lie apart.
    void Replay(int from, int to, const std::vector<SDL_Rect>* within);
    // Whether SDL draws the two calls with one driver state (and as one draw under one clip).
    static bool DrawnAlike(const Call& a, const Call& b);
    // Draws one call, clipped to `clip` when `clipped`.
    void DrawCall(const Call& c, bool clipped, const SDL_Rect& clip);
    // Redraws the frame, or its dirty boxes, into the texture; false when the renderer cannot.
    bool Redraw(bool whole);
    // Draws the call from its sheet (clipped to `clip`), composing the sheet when the call was the same
    // the frame before; false when it has none yet (it is kept for the next frame).
    bool DrawSheet(const Call& c, const SDL_Rect* clip);
    bool ComposeSheet(Sheet& sheet, const SDL_Vertex* vertices, const int* indices);
    void DropSheets();
    void Release();

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    SDL_Color clear_{};
    bool clipped_ = false;
    SDL_Rect clip_{};
    Frame frames_[2];
    int current_ = 0;
    bool comparable_ = false;  // the last frame's calls were drawn over the same target and textures
    bool valid_ = false;       // the texture holds the last frame's picture
    bool broken_ = false;      // the renderer cannot draw into a texture
    std::vector<SDL_Rect> dirty_;
    bool clipKnown_ = false;  // the renderer's clip while replaying: drawClip_ when drawClipped_
    bool drawClipped_ = false;
    SDL_Rect drawClip_{};
    int64_t redrawn_ = 0;
    bool kept_ = false;
    int sheetsUsed_ = 0;
    uint64_t frame_ = 0;
    std::vector<Sheet> sheets_;
};

}  // namespace engine
