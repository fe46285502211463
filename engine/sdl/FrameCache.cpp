#include "engine/sdl/FrameCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Past this share of the screen changed, the frame is drawn straight to the screen: redrawing into the
// texture and copying it would cost more.
constexpr float kMostOfTheScreen = 0.5f;
// At most this many separate boxes are redrawn; more are merged.
constexpr size_t kDirtyBoxes = 8;

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
// A mark of its own for each texture, kept in its user data.
uintptr_t MarkOf(SDL_Texture* texture) {
    static uintptr_t marks = 0;
    void* mark = SDL_GetTextureUserData(texture);
    if (!mark) {
        mark = reinterpret_cast<void*>(++marks);
        SDL_SetTextureUserData(texture, mark);
    }
    return reinterpret_cast<uintptr_t>(mark);
}
int64_t Area(const SDL_Rect& r) {
    return static_cast<int64_t>(r.w) * r.h;
}
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}
// Overlapping or sharing an edge.
bool Touch(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}
}  // namespace

FrameCache::FrameCache(SDL_Renderer* renderer) : renderer_(renderer) {
    for (Frame& f : frames_) {
        f.calls.reserve(512);
        f.vertices.reserve(8192);
        f.indices.reserve(12288);
    }
    dirty_.reserve(2 * kDirtyBoxes);
}

FrameCache::~FrameCache() {
    Release();
}

void FrameCache::Release() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    valid_ = false;
}

void FrameCache::Forget() {
    Release();
    comparable_ = false;
}

void FrameCache::Begin(int width, int height, SDL_Color clear) {
    if (width != width_ || height != height_) {
        Release();  // a resize: the texture has the old size
        width_ = width;
        height_ = height;
        comparable_ = false;
    }
    if (!SameColor(clear, clear_)) {
        clear_ = clear;
        comparable_ = false;
    }
    current_ ^= 1;
    Frame& f = frames_[current_];
    f.calls.clear();
    f.vertices.clear();
    f.indices.clear();
    clipped_ = false;
}

void FrameCache::SetClip(const SDL_Rect* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

void FrameCache::Add(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    Frame& f = frames_[current_];
    Call c;
    c.texture = texture;
    c.mark = texture ? MarkOf(texture) : 0;
    c.blend = blend;
    if (texture) SDL_GetTextureScaleMode(texture, &c.scale);
    c.clipped = clipped_;
    c.clip = clip_;
    c.vertexFrom = static_cast<int>(f.vertices.size());
    c.vertexCount = vertexCount;
    c.indexFrom = static_cast<int>(f.indices.size());
    c.indexCount = indexCount;
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (int i = 0; i < vertexCount; ++i) {
        x0 = std::min(x0, vertices[i].position.x);
        x1 = std::max(x1, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y);
        y1 = std::max(y1, vertices[i].position.y);
    }
    // Every pixel it can touch: its vertices' box out to whole pixels, on screen, within its clip.
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    const int left = static_cast<int>(std::floor(std::clamp(x0, 0.0f, w)));
    const int top = static_cast<int>(std::floor(std::clamp(y0, 0.0f, h)));
    const int right = static_cast<int>(std::ceil(std::clamp(x1, 0.0f, w)));
    const int bottom = static_cast<int>(std::ceil(std::clamp(y1, 0.0f, h)));
    c.box = {left, top, right - left, bottom - top};
    if (c.clipped && !SDL_IntersectRect(&c.box, &c.clip, &c.box)) c.box = {0, 0, 0, 0};
    c.covers = CoversScreen(c, vertices, indices);
    f.vertices.insert(f.vertices.end(), vertices, vertices + vertexCount);
    f.indices.insert(f.indices.end(), indices, indices + indexCount);
    f.calls.push_back(c);
}

int FrameCache::Hidden() const {
    const std::vector<Call>& calls = frames_[current_].calls;
    for (size_t i = calls.size(); i-- > 0;)
        if (calls[i].covers) return static_cast<int>(i);
    return 0;
}

bool FrameCache::CoversScreen(const Call& c, const SDL_Vertex* vertices, const int* indices) const {
    constexpr int kMostQuads = 16;
    const int quads = c.vertexCount / 4;
    if (c.blend != SDL_BLENDMODE_NONE || c.clipped || quads < 1 || quads > kMostQuads ||
        c.vertexCount != quads * 4 || c.indexCount != quads * 6)
        return false;
    SDL_Rect rects[kMostQuads];
    int64_t covered = 0;
    for (int q = 0; q < quads; ++q) {
        const SDL_Vertex* v = vertices + q * 4;
        const int* i = indices + q * 6;
        const int b = q * 4;
        // Corners 0 and 2 opposite, 1 and 3 the other two, split along 0-2.
        if (i[0] != b || i[1] != b + 1 || i[2] != b + 2 || i[3] != b || i[4] != b + 2 || i[5] != b + 3)
            return false;
        const SDL_FPoint p0 = v[0].position, p1 = v[1].position, p2 = v[2].position, p3 = v[3].position;
        const bool upright = (p1.x == p0.x && p1.y == p2.y && p3.x == p2.x && p3.y == p0.y) ||
                             (p1.y == p0.y && p1.x == p2.x && p3.y == p2.y && p3.x == p0.x);
        if (!upright || p0.x == p2.x || p0.y == p2.y) return false;
        // Whole pixels inside, so rasterising fills exactly the rectangle.
        const float x0 = std::ceil(std::max(0.0f, std::min(p0.x, p2.x)));
        const float x1 = std::floor(std::min(static_cast<float>(width_), std::max(p0.x, p2.x)));
        const float y0 = std::ceil(std::max(0.0f, std::min(p0.y, p2.y)));
        const float y1 = std::floor(std::min(static_cast<float>(height_), std::max(p0.y, p2.y)));
        if (x1 <= x0 || y1 <= y0) return false;
        rects[q] = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                    static_cast<int>(y1 - y0)};
        for (int k = 0; k < q; ++k)
            if (SDL_HasIntersection(&rects[k], &rects[q])) return false;
        covered += Area(rects[q]);
    }
    return covered == static_cast<int64_t>(width_) * height_;
}

bool FrameCache::Same(const Call& a, const Frame& fa, const Call& b, const Frame& fb) const {
    if (a.texture != b.texture || a.mark != b.mark || a.blend != b.blend || a.scale != b.scale ||
        a.clipped != b.clipped || (a.clipped && !SDL_RectEquals(&a.clip, &b.clip)) ||
        a.vertexCount != b.vertexCount || a.indexCount != b.indexCount || !SDL_RectEquals(&a.box, &b.box))
        return false;
    // SDL_Vertex is plain floats and bytes without padding: equal bytes are an equal call.
    return std::memcmp(&fa.vertices[static_cast<size_t>(a.vertexFrom)],
                       &fb.vertices[static_cast<size_t>(b.vertexFrom)],
                       static_cast<size_t>(a.vertexCount) * sizeof(SDL_Vertex)) == 0 &&
           std::memcmp(&fa.indices[static_cast<size_t>(a.indexFrom)],
                       &fb.indices[static_cast<size_t>(b.indexFrom)],
                       static_cast<size_t>(a.indexCount) * sizeof(int)) == 0;
}

void FrameCache::AddDirty(const SDL_Rect& box) {
    if (box.w <= 0 || box.h <= 0) return;
    SDL_Rect grown = box;
    for (size_t i = 0; i < dirty_.size();) {
        if (Touch(dirty_[i], grown)) {
            grown = Union(dirty_[i], grown);
            dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;  // the larger box may now touch one passed over
        } else {
            ++i;
        }
    }
    dirty_.push_back(grown);
    if (dirty_.size() <= kDirtyBoxes) return;
    // Too many: the two whose union adds the fewest pixels become one.
    size_t bestA = 0, bestB = 1;
    int64_t bestGrowth = INT64_MAX;
    for (size_t a = 0; a < dirty_.size(); ++a)
        for (size_t b = a + 1; b < dirty_.size(); ++b) {
            const int64_t growth = Area(Union(dirty_[a], dirty_[b])) - Area(dirty_[a]) - Area(dirty_[b]);
            if (growth < bestGrowth) {
                bestGrowth = growth;
                bestA = a;
                bestB = b;
            }
        }
    const SDL_Rect merged = Union(dirty_[bestA], dirty_[bestB]);
    dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(bestB));
    dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(bestA));
    AddDirty(merged);
}

bool FrameCache::FindChanges() {
    dirty_.clear();
    const Frame& now = frames_[current_];
    const Frame& before = frames_[current_ ^ 1];
    const size_t n = now.calls.size(), m = before.calls.size();
    // The same calls at the start and at the end; what lies between changed, or came or went.
    size_t head = 0;
    while (head < n && head < m && Same(now.calls[head], now, before.calls[head], before)) ++head;
    size_t tail = 0;
    while (tail < n - head && tail < m - head &&
           Same(now.calls[n - 1 - tail], now, before.calls[m - 1 - tail], before))
        ++tail;
    for (size_t i = head; i < std::max(n, m) - tail; ++i) {
        const bool inNow = i < n - tail, inBefore = i < m - tail;
        if (n == m && Same(now.calls[i], now, before.calls[i], before)) continue;
        if (inNow) AddDirty(now.calls[i].box);
        if (inBefore) AddDirty(before.calls[i].box);
    }
    int64_t area = 0;
    for (const SDL_Rect& r : dirty_) area += Area(r);
    return static_cast<float>(area) <=
           kMostOfTheScreen * static_cast<float>(width_) * static_cast<float>(height_);
}

void FrameCache::Replay(int from, int to, const std::vector<SDL_Rect>* within) {
    const Frame& f = frames_[current_];
    clipKnown_ = false;
    for (int i = from; i < to;) {
        const Call& first = f.calls[static_cast<size_t>(i)];
        if (!within) {
            DrawCall(first, first.clipped, first.clip);
            ++i;
            continue;
        }
        // A run of calls SDL joins into one draw while the clip holds is drawn box by box: the boxes lie
        // apart, so every pixel still gets the calls in their order, and a GL driver without a GPU, which
        // allocates for every draw, gets one draw per run and box.
        int end = i + 1;
        while (end < to && DrawnAlike(first, f.calls[static_cast<size_t>(end)])) ++end;
        for (const SDL_Rect& box : *within)
            for (int k = i; k < end; ++k) {
                const Call& c = f.calls[static_cast<size_t>(k)];
                // Nothing of a call lies outside its box, so the dirty box alone clips it as well.
                SDL_Rect clip = box;
                if (!SDL_HasIntersection(&c.box, &box) ||
                    (c.clipped && !SDL_IntersectRect(&box, &c.clip, &clip)))
                    continue;
                DrawCall(c, true, clip);
            }
        i = end;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool FrameCache::DrawnAlike(const Call& a, const Call& b) {
    return a.texture == b.texture && a.blend == b.blend && a.scale == b.scale;
}

void FrameCache::DrawCall(const Call& c, bool clipped, const SDL_Rect& clip) {
    const Frame& f = frames_[current_];
    if (!clipKnown_ || clipped != drawClipped_ || (clipped && !SDL_RectEquals(&clip, &drawClip_))) {
        SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
        clipKnown_ = true;
        drawClipped_ = clipped;
        drawClip_ = clip;
    }
    if (c.texture) {
        SDL_SetTextureBlendMode(c.texture, c.blend);
        SDL_SetTextureScaleMode(c.texture, c.scale);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, c.blend);
    }
    SDL_RenderGeometry(renderer_, c.texture, &f.vertices[static_cast<size_t>(c.vertexFrom)], c.vertexCount,
                       &f.indices[static_cast<size_t>(c.indexFrom)], c.indexCount);
}

bool FrameCache::Redraw(bool whole) {
    if (!whole && dirty_.empty()) return true;  // the texture holds this frame already
    if (!texture_)
        texture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (!texture_ || SDL_SetRenderTarget(renderer_, texture_) != 0) {
        broken_ = true;  // no drawing into textures here: every frame is drawn straight
        Release();
        return false;
    }
    const int calls = static_cast<int>(frames_[current_].calls.size());
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
    if (whole) {
        SDL_RenderClear(renderer_);
        Replay(Hidden(), calls, nullptr);
        redrawn_ = static_cast<int64_t>(width_) * height_;
    } else {
        // A clear ignores the clip: the boxes are filled with the clear colour instead.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        for (const SDL_Rect& r : dirty_) {
            SDL_RenderFillRect(renderer_, &r);
            redrawn_ += Area(r);
        }
        Replay(Hidden(), calls, &dirty_);
    }
    SDL_SetRenderTarget(renderer_, target);
    return true;
}

bool FrameCache::End(bool screenShowsLast) {
    redrawn_ = 0;
    kept_ = false;
    const int calls = static_cast<int>(frames_[current_].calls.size());
    const bool fewChanges = comparable_ && FindChanges();
    if (fewChanges && dirty_.empty() && screenShowsLast) return false;
    // A frame that changed little is redrawn where it changed (or whole, when the texture does not hold
    // the last frame) and copied; one that changed much is drawn straight.
    if (fewChanges && !broken_ && Redraw(!valid_)) {
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        valid_ = true;
        kept_ = true;
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
        SDL_RenderClear(renderer_);
        Replay(Hidden(), calls, nullptr);
        valid_ = false;
        redrawn_ = static_cast<int64_t>(width_) * height_;
    }
    comparable_ = true;
    return true;
}

}  // namespace engine
