/*
 * Turns a rect, a texture rectangle and fill settings into triangles or smaller rects, with no
 * state kept between calls. Straight shapes go through Quad and radial ones through Wedge. Both
 * work in a unit square laid over the rect, and Map carries each point to the rect and the texture
 * at once, so a cut shape shows the matching cut of the texture. Tiled and Sliced divide the rect
 * first and draw each part as a full quad.
 */
#include "engine/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

// Maps a point of the unit square onto the rect and the texture rectangle.
UiVertex Map(Rect rect, Rect uv, Vector2 n) {
    n.x = Mathf::Clamp01(n.x);
    n.y = Mathf::Clamp01(n.y);
    return {{rect.x + n.x * rect.width, rect.y + n.y * rect.height},
            {uv.x + n.x * uv.width, uv.y + n.y * uv.height}};
}

void Quad(Rect rect, Rect uv, Vector2 a, Vector2 b, std::vector<UiVertex>& out) {
    const UiVertex bl = Map(rect, uv, a), tr = Map(rect, uv, b);
    const UiVertex tl = Map(rect, uv, {a.x, b.y}), br = Map(rect, uv, {b.x, a.y});
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

// Where a ray from c (inside or on the unit square) at `degrees` leaves the square.
Vector2 Exit(Vector2 c, float degrees) {
    const float rad = degrees * Mathf::Deg2Rad;
    const float dx = std::cos(rad), dy = std::sin(rad);
    constexpr float kTiny = 1e-6f;
    float t = 1e9f;
    // The nearest side ahead wins. Components within kTiny count as zero: from the corner (0, 0)
    // at 90 degrees the cosine can come out slightly below zero, and -c.x / dx would then give 0
    // and leave the point at the corner instead of at (0, 1).
    if (dx > kTiny) t = std::min(t, (1 - c.x) / dx);
    if (dx < -kTiny) t = std::min(t, -c.x / dx);
    if (dy > kTiny) t = std::min(t, (1 - c.y) / dy);
    if (dy < -kTiny) t = std::min(t, -c.y / dy);
    return {Mathf::Clamp01(c.x + t * dx), Mathf::Clamp01(c.y + t * dy)};
}

// The wedge of the unit square seen from c between `start` and `start + sweep` degrees, as a fan.
void Wedge(Rect rect, Rect uv, Vector2 c, float start, float sweep, std::vector<UiVertex>& out) {
    std::array<Vector2, 6> points{};
    size_t count = 0;
    points[count++] = Exit(c, start);
    std::array<std::pair<float, Vector2>, 4> corners{};
    size_t cornerCount = 0;
    const float direction = sweep < 0 ? -1.0f : 1.0f;
    for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        const Vector2 d = corner - c;
        if (d.sqrMagnitude() < 1e-12f) continue;
        float angle = std::atan2(d.y, d.x) / Mathf::Deg2Rad;
        // How far the corner lies from `start` in the sweep's direction; fmod keeps the sign of
        // its input, hence the correction after it. With c at (0, 0), start 90 and sweep -67.5,
        // the corner (1, 1) lies at 45 degrees, so `along` is 45 and it is kept, while (1, 0)
        // gives 90 and is not.
        float along = std::fmod((angle - start) * direction, 360.0f);
        if (along < 0) along += 360.0f;
        // Corners right at either end are left out, as Exit already yields those points and they
        // would add empty triangles.
        if (along > 1e-4f && along < std::fabs(sweep) - 1e-4f) corners[cornerCount++] = {along, corner};
    }
    // At most four entries: a plain insertion sort.
    for (size_t i = 1; i < cornerCount; ++i)
        for (size_t j = i; j > 0 && corners[j].first < corners[j - 1].first; --j)
            std::swap(corners[j], corners[j - 1]);
    for (size_t i = 0; i < cornerCount; ++i) points[count++] = corners[i].second;
    points[count++] = Exit(c, start + sweep);
    const UiVertex centre = Map(rect, uv, c);
    for (size_t i = 0; i + 1 < count; ++i) {
        out.push_back(centre);
        out.push_back(Map(rect, uv, points[i]));
        out.push_back(Map(rect, uv, points[i + 1]));
    }
}

}  // namespace

void FillGeometry::Simple(Rect rect, Rect uv, std::vector<UiVertex>& out) {
    Quad(rect, uv, {0, 0}, {1, 1}, out);
}

bool FillGeometry::Tileable(Rect rect, Vector2 tile) {
    // Written as !(x > 0) so that a NaN tile size is refused too.
    if (rect.width <= 0 || rect.height <= 0 || !(tile.x > 0) || !(tile.y > 0)) return false;
    // Compared as floats, before Tiled casts the counts to int, so a huge ratio is refused here
    // instead of overflowing there.
    return std::ceil(rect.width / tile.x) * std::ceil(rect.height / tile.y) <= kMaxTiles;
}

bool FillGeometry::Tiled(Rect rect, Rect uv, Vector2 tile, std::vector<UiVertex>& out) {
    if (!Tileable(rect, tile)) return false;
    // A rect 100 wide with tiles 40 wide takes 3 columns; the last runs from 80 to 100 and shows
    // half of the texture's width.
    const float columns = std::ceil(rect.width / tile.x), rows = std::ceil(rect.height / tile.y);
    for (int j = 0; j < static_cast<int>(rows); ++j) {
        const float y0 = rect.y + static_cast<float>(j) * tile.y;
        // The end is computed just like the next row's start, so neighbouring rows share the same
        // edge without a gap.
        const float y1 = std::min(rect.yMax(), rect.y + static_cast<float>(j + 1) * tile.y);
        for (int i = 0; i < static_cast<int>(columns); ++i) {
            const float x0 = rect.x + static_cast<float>(i) * tile.x;
            const float x1 = std::min(rect.xMax(), rect.x + static_cast<float>(i + 1) * tile.x);
            // A whole repeat's share can come out a hair over one, which a renderer may refuse.
            const float shareX = std::min(1.0f, (x1 - x0) / tile.x),
                        shareY = std::min(1.0f, (y1 - y0) / tile.y);
            const Rect shown{uv.x, uv.y, uv.width * shareX, uv.height * shareY};
            Simple({x0, y0, x1 - x0, y1 - y0}, shown, out);
        }
    }
    return true;
}

void FillGeometry::Sliced(Rect rect, Rect uv, Vector2 spriteSize, SpriteBorder border,
                          std::vector<UiVertex>& out) {
    float l = border.left, r = border.right, b = border.bottom, t = border.top;
    // Borders wider than the rect shrink together so the corners meet instead of overlapping.
    if (l + r > rect.width && l + r > 0) {
        // Borders of 30 and 10 in a rect 20 wide give k = 0.5, so they become 15 and 5.
        const float k = rect.width / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > rect.height && b + t > 0) {
        const float k = rect.height / (b + t);
        b *= k;
        t *= k;
    }
    const float sw = spriteSize.x > 0 ? spriteSize.x : 1, sh = spriteSize.y > 0 ? spriteSize.y : 1;
    const float xs[4] = {rect.x, rect.x + l, rect.xMax() - r, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + b, rect.yMax() - t, rect.yMax()};
    // Uses the unshrunk borders, so a shrunk corner still shows its whole part of the texture.
    const float us[4] = {uv.x, uv.x + uv.width * border.left / sw, uv.xMax() - uv.width * border.right / sw,
                         uv.xMax()};
    const float vs[4] = {uv.y, uv.y + uv.height * border.bottom / sh, uv.yMax() - uv.height * border.top / sh,
                         uv.yMax()};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // A zero border, or borders that meet, leave strips with no area.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            const Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            const Rect partUv{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
            Quad(part, partUv, {0, 0}, {1, 1}, out);
        }
    }
}

void FillGeometry::Filled(Rect rect, Rect uv, FillMethod method, int origin, bool clockwise, float amount,
                          std::vector<UiVertex>& out) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0) return;
    origin = std::clamp(origin, 0, 3);
    switch (method) {
        case FillMethod::Horizontal:
            if (origin % 2 == 0)
                Quad(rect, uv, {0, 0}, {amount, 1}, out);
            else
                Quad(rect, uv, {1 - amount, 0}, {1, 1}, out);
            return;
        case FillMethod::Vertical:
            if (origin % 2 == 0)
                Quad(rect, uv, {0, 0}, {1, amount}, out);
            else
                Quad(rect, uv, {0, 1 - amount}, {1, 1}, out);
            return;
        default:
            break;
    }
    // A full radial fill is the plain rect, so two triangles do instead of a fan.
    if (amount >= 1) {
        Simple(rect, uv, out);
        return;
    }
    Vector2 centre{0.5f, 0.5f};
    float span = 360;
    float clockwiseStart = 0;
    if (method == FillMethod::Radial90) {
        static constexpr Vector2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        centre = kCorners[origin];
        span = 90;
        // Origins go clockwise from the bottom-left corner, and each turns the start 90 degrees
        // clockwise: 90 (up) for the bottom-left, 0 (right) for the top-left.
        clockwiseStart = 90.0f - 90.0f * static_cast<float>(origin);
    } else if (method == FillMethod::Radial180) {
        static constexpr Vector2 kEdges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        centre = kEdges[origin];
        span = 180;
        clockwiseStart = 180.0f - 90.0f * static_cast<float>(origin);
    } else {
        // Origins 0 to 3 start down, right, up and left of the centre. A full turn ends where it
        // began, so both directions use this start.
        clockwiseStart = -90.0f + 90.0f * static_cast<float>(origin);
    }
    // Counter-clockwise fills start where a full clockwise fill ends.
    if (clockwise)
        Wedge(rect, uv, centre, clockwiseStart, -span * amount, out);
    else if (method == FillMethod::Radial360)
        Wedge(rect, uv, centre, clockwiseStart, span * amount, out);
    else
        Wedge(rect, uv, centre, clockwiseStart - span, span * amount, out);
}

Rect FillGeometry::PreserveAspect(Rect rect, Vector2 pivot, Vector2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float spriteAspect = spriteSize.x / spriteSize.y;
    const float rectAspect = rect.width / rect.height;
    if (spriteAspect > rectAspect) {
        const float h = rect.width / spriteAspect;
        rect.y += (rect.height - h) * pivot.y;
        rect.height = h;
    } else {
        // A square sprite in a rect 200 by 100 becomes 100 wide; a pivot of 0.5 then moves it
        // right by 50, half of the spare width.
        const float w = rect.height * spriteAspect;
        rect.x += (rect.width - w) * pivot.x;
        rect.width = w;
    }
    return rect;
}

int FillGeometry::SplitWrapped(Rect rect, Rect uv, std::array<WrappedQuad, 4>& out) {
    if (rect.width <= 0 || rect.height <= 0 || uv.width <= 0 || uv.height <= 0) return 0;
    struct Piece {
        float from, to;      // share of the rect, 0..1
        float uvFrom, uvTo;  // inside 0..1
    };
    auto split = [](float start, float length, Piece pieces[2]) {
        // At most one period of the texture is shown, so an axis never needs more than two pieces.
        length = std::min(length, 1.0f);
        // Using floor also brings negative starts into range: -0.25 becomes 0.75.
        const float begin = start - std::floor(start);
        // The tolerance keeps rounding from cutting off a sliver as a second piece.
        if (begin + length <= 1.0f + 1e-6f) {
            pieces[0] = {0, 1, begin, std::min(1.0f, begin + length)};
            return 1;
        }
        // The share of the rect that comes before the texture's end. A begin of 0.75 with length
        // 0.5 gives 0.5: the first half shows 0.75 to 1, the second 0 to 0.25.
        const float first = (1.0f - begin) / length;
        pieces[0] = {0, first, begin, 1};
        pieces[1] = {first, 1, 0, begin + length - 1.0f};
        return 2;
    };
    Piece us[2], vs[2];
    const int nu = split(uv.x, uv.width, us);
    const int nv = split(uv.y, uv.height, vs);
    int n = 0;
    for (int j = 0; j < nv; ++j) {
        for (int i = 0; i < nu; ++i) {
            const Piece& u = us[i];
            const Piece& v = vs[j];
            out[static_cast<size_t>(n++)] = {{rect.x + rect.width * u.from, rect.y + rect.height * v.from,
                                              rect.width * (u.to - u.from), rect.height * (v.to - v.from)},
                                             {u.uvFrom, v.uvFrom, u.uvTo - u.uvFrom, v.uvTo - v.uvFrom}};
        }
    }
    return n;
}

}  // namespace engine
