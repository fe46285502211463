#include "engine/ui/GradientRect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

// Rows a radial gradient is cut into, and samples along a row or a column where its colour is read.
constexpr int kRadialRows = 192;
constexpr int kSamples = 512;

// The colour as the screen will hold it: runs of equal bytes are one flat band.
uint32_t Bytes(Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

}  // namespace

void GradientRect::SetGradient(Gradient gradient) {
    gradient_ = std::move(gradient);
    cachedRect_ = {};
    meshDue_ = true;
    MarkChanged();
}

void GradientRect::SetShape(GradientShape shape) {
    shape_ = shape;
    cachedRect_ = {};
    meshDue_ = true;
    MarkChanged();
}

const std::vector<ColoredBand>& GradientRect::Geometry() const {
    static const std::vector<ColoredBand> none;
    PrepareGeometry();
    const Rect rect = localRect();
    // An empty rect keeps the bands it had, but draws none.
    return rect.width > 0 && rect.height > 0 && rect == cachedRect_ ? cache_ : none;
}

const GradientMesh& GradientRect::Mesh() const {
    const Rect rect = localRect();
    if (meshDue_ || rect != meshRect_) {
        mesh_.Build(gradient_, shape_, rect);
        meshRect_ = rect;
        meshDue_ = false;
    }
    return mesh_;
}

void GradientRect::PrepareGeometry() const {
    const Rect rect = localRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    if (rect == cachedRect_) return;
    // A vignette has tens of thousands of bands: the old ones go first.
    std::vector<ColoredBand>().swap(cache_);
    cache_.reserve(shape_ == GradientShape::Vertical ? kSamples : kRadialRows * kSamples / 4);
    if (shape_ == GradientShape::Vertical) {
        AppendVertical(rect, cache_);
    } else {
        AppendRadial(rect, cache_);
    }
    cache_.shrink_to_fit();
    // Grouped by colour (bands never overlap, so their order does not matter): a renderer can fill every
    // band of one colour in one call.
    std::stable_sort(cache_.begin(), cache_.end(),
                     [](const ColoredBand& a, const ColoredBand& b) { return a.rgba < b.rgba; });
    cachedRect_ = rect;
}

namespace {

// Splits from..to into runs of one screen colour (neighbouring samples that land on the same screen colour
// merge into one flat band, so the bands are as fine as the screen can show and no finer) and emits each
// run that is not fully transparent, with its colour's bytes.
template <class ColorAt, class Emit>
void Runs(float from, float to, const ColorAt& colorAt, const Emit& emit) {
    const float step = (to - from) / kSamples;
    float start = from;
    uint32_t bytes = Bytes(colorAt(from + step * 0.5f));
    for (int i = 1; i <= kSamples; ++i) {
        const float at = from + step * (static_cast<float>(i) + 0.5f);
        const uint32_t b = i < kSamples ? Bytes(colorAt(at)) : ~bytes;
        if (b == bytes) continue;
        const float end = i < kSamples ? from + step * static_cast<float>(i) : to;
        if ((bytes & 0xFF) != 0) emit(start, end, bytes);  // what the screen shows as clear is left out
        start = end;
        bytes = b;
    }
}

}  // namespace

void GradientRect::AppendVertical(Rect rect, std::vector<ColoredBand>& out) const {
    Runs(
        rect.y, rect.yMax(), [&](float y) { return gradient_.Evaluate((y - rect.y) / rect.height); },
        [&](float y0, float y1, uint32_t bytes) {
            out.push_back({rect.x, y0, rect.xMax(), y1, bytes});
        });
}

void GradientRect::AppendRadial(Rect rect, std::vector<ColoredBand>& out) const {
    // t runs from 0 at the centre to 1 at the corners, along ellipses of the rect's aspect.
    const float cx = rect.x + rect.width * 0.5f, cy = rect.y + rect.height * 0.5f;
    const float rx = rect.width * 0.5f * std::sqrt(2.0f), ry = rect.height * 0.5f * std::sqrt(2.0f);
    const float rowHeight = rect.height / kRadialRows;
    for (int row = 0; row < kRadialRows; ++row) {
        const float y0 = rect.y + rowHeight * static_cast<float>(row), y1 = y0 + rowHeight;
        const float v = ((y0 + y1) * 0.5f - cy) / ry;
        Runs(
            rect.x, rect.xMax(),
            [&](float x) {
                const float u = (x - cx) / rx;
                return gradient_.Evaluate(std::sqrt(u * u + v * v));
            },
            [&](float x0, float x1, uint32_t bytes) {
                out.push_back({x0, y0, x1, y1, bytes});
            });
    }
}

}  // namespace engine
