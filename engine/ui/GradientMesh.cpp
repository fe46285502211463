#include "engine/ui/GradientMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Steps around an ellipse. A multiple of eight, so the rect's corners (at an eighth of the way round, on
// the outermost ellipse) are corners of triangles; fine enough that a chord strays inside its ellipse by
// a two-thousandth of the way out (for the vignettes, under a third of a screen colour step).
constexpr int kSegments = 96;

// Clearer than half a step of the screen's 8-bit alpha: shows as nothing.
bool Clear(const Color& c) {
    return c.a < 0.5f / 255;
}

ColoredVertex Between(const ColoredVertex& a, const ColoredVertex& b, float t) {
    return {Vector2::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t)};
}

// Keeps the part of a convex polygon on the inner side of one edge of the rect: `axis` 0 is x, 1 is y;
// `keepAbove` keeps coordinates at or above `edge`.
int ClipToEdge(const ColoredVertex* in, int count, ColoredVertex* out, int axis, float edge, bool keepAbove) {
    auto inside = [&](const ColoredVertex& v) {
        const float p = axis == 0 ? v.position.x : v.position.y;
        return keepAbove ? p >= edge : p <= edge;
    };
    auto coordinate = [&](const ColoredVertex& v) { return axis == 0 ? v.position.x : v.position.y; };
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const ColoredVertex& from = in[i];
        const ColoredVertex& to = in[(i + 1) % count];
        const bool fromIn = inside(from), toIn = inside(to);
        if (fromIn) out[n++] = from;
        if (fromIn != toIn)
            out[n++] = Between(from, to, (edge - coordinate(from)) / (coordinate(to) - coordinate(from)));
    }
    return n;
}

}  // namespace

void GradientMesh::Build(const Gradient& gradient, GradientShape shape, Rect rect) {
    vertices_.clear();
    indices_.clear();
    if (rect.width <= 0 || rect.height <= 0) return;
    const std::vector<float> times = KeyTimes(gradient);
    if (shape == GradientShape::Vertical) {
        BuildVertical(gradient, rect, times);
    } else {
        BuildRadial(gradient, rect, times);
    }
}

std::vector<float> GradientMesh::KeyTimes(const Gradient& gradient) {
    std::vector<float> times{0, 1};
    for (const GradientColorKey& k : gradient.colorKeys()) times.push_back(k.time);
    for (const GradientAlphaKey& k : gradient.alphaKeys()) times.push_back(k.time);
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

void GradientMesh::BuildVertical(const Gradient& gradient, Rect rect, const std::vector<float>& times) {
    for (size_t k = 0; k + 1 < times.size(); ++k) {
        const Color below = gradient.Evaluate(times[k]), above = gradient.Evaluate(times[k + 1]);
        if (Clear(below) && Clear(above)) continue;
        const float y0 = rect.y + rect.height * times[k], y1 = rect.y + rect.height * times[k + 1];
        const int base = static_cast<int>(vertices_.size());
        vertices_.push_back({{rect.x, y0}, below});
        vertices_.push_back({{rect.xMax(), y0}, below});
        vertices_.push_back({{rect.xMax(), y1}, above});
        vertices_.push_back({{rect.x, y1}, above});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
}

void GradientMesh::BuildRadial(const Gradient& gradient, Rect rect, const std::vector<float>& times) {
    // t runs from 0 at the centre to 1 at the corners, along ellipses of the rect's aspect; along any line
    // out of the centre it grows evenly, so the colour is linear between two keys' ellipses.
    const Vector2 centre = rect.center();
    const Vector2 radius{rect.width * 0.5f * std::numbers::sqrt2_v<float>,
                         rect.height * 0.5f * std::numbers::sqrt2_v<float>};
    std::array<Vector2, kSegments + 1> around;
    for (int j = 0; j <= kSegments; ++j) {
        const double angle = 2 * std::numbers::pi * (j % kSegments) / kSegments;
        around[j] = {static_cast<float>(std::cos(angle)) * radius.x,
                     static_cast<float>(std::sin(angle)) * radius.y};
    }
    auto at = [&](int j, float t, const Color& c) { return ColoredVertex{centre + around[j] * t, c}; };
    for (size_t k = 0; k + 1 < times.size(); ++k) {
        const float inner = times[k], outer = times[k + 1];
        const Color in = gradient.Evaluate(inner), out = gradient.Evaluate(outer);
        if (Clear(in) && Clear(out)) continue;
        for (int j = 0; j < kSegments; ++j) {
            const ColoredVertex a = at(j, inner, in), b = at(j + 1, inner, in);
            const ColoredVertex c = at(j + 1, outer, out), d = at(j, outer, out);
            AddClipped(a, d, c, rect);
            if (inner > 0) AddClipped(a, c, b, rect);  // at the centre the inner ellipse is a point
        }
    }
}

void GradientMesh::AddClipped(const ColoredVertex& a, const ColoredVertex& b, const ColoredVertex& c,
                              Rect rect) {
    const float left = std::min({a.position.x, b.position.x, c.position.x});
    const float right = std::max({a.position.x, b.position.x, c.position.x});
    const float bottom = std::min({a.position.y, b.position.y, c.position.y});
    const float top = std::max({a.position.y, b.position.y, c.position.y});
    if (right <= rect.x || left >= rect.xMax() || top <= rect.y || bottom >= rect.yMax()) return;
    // A triangle cut by the rect's four edges has at most seven corners.
    std::array<ColoredVertex, 8> one{a, b, c}, other;
    int count = 3;
    count = ClipToEdge(one.data(), count, other.data(), 0, rect.x, true);
    count = ClipToEdge(other.data(), count, one.data(), 0, rect.xMax(), false);
    count = ClipToEdge(one.data(), count, other.data(), 1, rect.y, true);
    count = ClipToEdge(other.data(), count, one.data(), 1, rect.yMax(), false);
    if (count < 3) return;
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), one.begin(), one.begin() + count);
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

}  // namespace engine
