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
// Owns the recorded calls of two frames and the texture. Main thread only.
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
    // Indices count from `vertices`.
    void Add(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
             const int* indices, int indexCount);
    // Draws the frame; false when it was the same as the last one and `screenShowsLast` (the screen still
    // shows what the last End drew), so nothing was drawn and nothing is to be presented.
    bool End(bool screenShowsLast = false);
    // Forgets every picture kept (the renderer lost its textures' contents).
    void Forget();

    // What the last frame cost: the pixels redrawn (the whole screen when drawn straight), and whether it
    // came from the texture.
    int64_t redrawnPixels() const { return redrawn_; }
    bool kept() const { return kept_; }

private:
    struct Call {
        SDL_Texture* texture = nullptr;
        uintptr_t mark = 0;  // the texture's user data mark
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        bool clipped = false;
        SDL_Rect clip{};
        int vertexFrom = 0, vertexCount = 0, indexFrom = 0, indexCount = 0;
        SDL_Rect box{};       // the whole pixels it can touch, on screen
        bool covers = false;  // drawn without blending over every pixel: nothing before it shows
    };
    struct Frame {
        std::vector<Call> calls;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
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
};

}  // namespace engine
