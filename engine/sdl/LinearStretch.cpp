#include "engine/sdl/LinearStretch.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

// SDL's fixed point: 16 bits of fraction, of which the filter weighs with the top 7.
constexpr int kPrecision = 7;
constexpr int kOne = 1 << kPrecision;

// Where each destination pixel samples along one axis: the first source index and the weight of the next.
struct Sample {
    int index = 0;
    int weight = 0;
};

// The source step, the first sample's centre and the pixels before and after the samples that fall
// between two source pixels, worked out as SDL does.
struct Axis {
    int start = 0;
    int step = 0;
    int leftPad = 0;
    int rightPad = 0;

    Axis(int source, int destination) {
        step = static_cast<int>((static_cast<uint32_t>(source) << 16) / static_cast<uint32_t>(destination));
        const int64_t half = int64_t{step} * 0x8000;
        start = static_cast<int>((half + 0x8000) >> 16) - 0x8000;
        int sum = start;
        for (int i = 0; i < destination; ++i, sum += step) {
            if (sum < 0)
                ++leftPad;
            else if (static_cast<int>(static_cast<uint32_t>(sum) >> 16) > source - 2)
                ++rightPad;
        }
    }

    // Pixel i of `destination`, over a source `source` pixels long; those past the ends take the edge
    // pixel.
    Sample At(int i, int source, int destination) const {
        if (i < leftPad) return {0, 0};
        if (i > destination - 1 - rightPad) return {std::max(0, source - 2), kOne};
        const int sum = start + i * step;
        return {static_cast<int>(static_cast<uint32_t>(sum) >> 16),
                static_cast<int>(static_cast<uint32_t>(sum >> (16 - kPrecision)) & (kOne - 1))};
    }
};

// The two source pixels a sample blends, in the source's coordinates, and the weight of the second.
struct Taps {
    int near = 0;
    int far = 0;
    int weight = 0;
};

Taps TapsOf(Sample sample, int origin, int length) {
    return {origin + std::min(sample.index, length - 1), origin + std::min(sample.index + 1, length - 1),
            sample.weight};
}

const uint8_t* PixelAt(const SDL_Surface& s, int x, int y) {
    return static_cast<const uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch + x * 4;
}

}  // namespace

void LinearStretch::Rows(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& band, int bandTop,
                         const SDL_Rect& to) {
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0 || from.x < 0 || from.y < 0 ||
        from.x + from.w > source.w || from.y + from.h > source.h)
        return;
    const Axis across(from.w, to.w), down(from.h, to.h);
    const int firstRow = std::max(0, bandTop - to.y), lastRow = std::min(to.h, bandTop + band.h - to.y);
    const int firstColumn = std::max(0, -to.x), lastColumn = std::min(to.w, band.w - to.x);
    if (firstRow >= lastRow || firstColumn >= lastColumn) return;
    // Every row samples the same columns: worked out once.
    std::vector<Taps> columns;
    columns.reserve(static_cast<size_t>(lastColumn - firstColumn));
    for (int j = firstColumn; j < lastColumn; ++j)
        columns.push_back(TapsOf(across.At(j, from.w, to.w), from.x, from.w));
    for (int i = firstRow; i < lastRow; ++i) {
        const Taps row = TapsOf(down.At(i, from.h, to.h), from.y, from.h);
        const int upperWeight = kOne - row.weight;
        auto* out = static_cast<uint8_t*>(band.pixels) +
                    static_cast<ptrdiff_t>(to.y + i - bandTop) * band.pitch +
                    static_cast<ptrdiff_t>(to.x + firstColumn) * 4;
        for (const Taps& column : columns) {
            const int leftWeight = kOne - column.weight;
            const uint8_t* a = PixelAt(source, column.near, row.near);
            const uint8_t* b = PixelAt(source, column.far, row.near);
            const uint8_t* c = PixelAt(source, column.near, row.far);
            const uint8_t* d = PixelAt(source, column.far, row.far);
            for (int k = 0; k < 4; ++k) {
                // Down first, then across, with the rounding of SDL's SSE path (none in between).
                const int l = a[k] * upperWeight + c[k] * row.weight;
                const int r = b[k] * upperWeight + d[k] * row.weight;
                out[k] = static_cast<uint8_t>(
                    std::min(255, (l * leftWeight + r * column.weight) >> (2 * kPrecision)));
            }
            out += 4;
        }
    }
}

}  // namespace engine
