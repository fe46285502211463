#include "engine/sdl/LinearStretch.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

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
    for (int i = firstRow; i < lastRow; ++i) {
        const Sample row = down.At(i, from.h, to.h);
        const int upper = from.y + row.index, lower = from.y + std::min(row.index + 1, from.h - 1);
        const int rowWeight = row.weight, upperWeight = kOne - rowWeight;
        auto* out =
            static_cast<uint8_t*>(band.pixels) + static_cast<ptrdiff_t>(to.y + i - bandTop) * band.pitch;
        for (int j = firstColumn; j < lastColumn; ++j) {
            const Sample column = across.At(j, from.w, to.w);
            const int left = from.x + std::min(column.index, from.w - 1);
            const int right = from.x + std::min(column.index + 1, from.w - 1);
            const int rightWeight = column.weight, leftWeight = kOne - rightWeight;
            const uint8_t* a = PixelAt(source, left, upper);
            const uint8_t* b = PixelAt(source, right, upper);
            const uint8_t* c = PixelAt(source, left, lower);
            const uint8_t* d = PixelAt(source, right, lower);
            uint8_t* o = out + (to.x + j) * 4;
            for (int k = 0; k < 4; ++k) {
                // Down first, then across, with the rounding of SDL's SSE path (none in between).
                const int l = a[k] * upperWeight + c[k] * rowWeight;
                const int r = b[k] * upperWeight + d[k] * rowWeight;
                o[k] = static_cast<uint8_t>(
                    std::min(255, (l * leftWeight + r * rightWeight) >> (2 * kPrecision)));
            }
        }
    }
}

}  // namespace engine
