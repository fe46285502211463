/*
 * Walks the chunks of a RIFF file, remembering the format and the data, and converts samples only
 * after the walk, so the two chunks may come in either order. Decode checks sizes and format
 * before calling the helpers, which index the bytes without checks of their own. Unknown chunks
 * are skipped.
 */
#include "engine/audio/WavDecoder.h"

#include <cstring>
#include <optional>

namespace engine {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Reads a little-endian number of up to 4 bytes: 0x34 0x12 gives 0x1234. The caller makes sure the
// bytes exist.
uint32_t Le(std::span<const uint8_t> b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return v;
}

struct Format {
    uint16_t code = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

std::optional<Format> ReadFormat(std::span<const uint8_t> chunk) {
    if (chunk.size() < 16) return std::nullopt;
    Format f;
    f.code = static_cast<uint16_t>(Le(chunk, 0, 2));
    f.channels = static_cast<int>(Le(chunk, 2, 2));
    // A rate of 2^31 or more turns negative here and is refused by the rate test in Decode.
    f.rate = static_cast<int>(Le(chunk, 4, 4));
    f.bits = static_cast<int>(Le(chunk, 14, 2));
    // The extensible form names the real format in the first two bytes of its sub-format.
    if (f.code == kFormatExtensible && chunk.size() >= 26) f.code = static_cast<uint16_t>(Le(chunk, 24, 2));
    return f;
}

float Sample(std::span<const uint8_t> data, size_t at, const Format& f) {
    switch (f.bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives about
            // 0.992.
            return (static_cast<float>(data[at]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<int16_t>(Le(data, at, 2))) / 32768.0f;
        case 24:
            // Shifting up by 8 puts the 24-bit sign in the top bit and shifting back spreads it:
            // 0xFFFFFF becomes -1, not 16777215.
            return static_cast<float>(static_cast<int32_t>(Le(data, at, 3) << 8) >> 8) / 8388608.0f;
        // Decode lets through only 32-bit samples besides the sizes above.
        default:
            if (f.code == kFormatFloat) {
                const uint32_t raw = Le(data, at, 4);
                float v;
                // Copies the bit pattern; a cast would convert the integer's value instead.
                std::memcpy(&v, &raw, sizeof v);
                return v;
            }
            return static_cast<float>(static_cast<double>(static_cast<int32_t>(Le(data, at, 4))) /
                                      2147483648.0);
    }
}

}  // namespace

WavDecoder::Result WavDecoder::Decode(std::span<const uint8_t> bytes) {
    Result r;
    auto fail = [&r](const char* why) {
        r.error = why;
        r.samples.clear();
        return r;
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("not a RIFF WAVE file");
    std::optional<Format> format;
    std::span<const uint8_t> data;
    bool haveData = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = Le(bytes, at + 4, 4);
        const size_t body = at + 8;
        // The loop condition guarantees body <= bytes.size(), so the subtraction cannot wrap,
        // whereas body + size could where size_t is 32 bits.
        if (size > bytes.size() - body) return fail("a chunk runs past the end of the file");
        const std::span<const uint8_t> chunk = bytes.subspan(body, size);
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
            format = ReadFormat(chunk);
            if (!format) return fail("the format chunk is too short");
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            // If a chunk type is repeated, the last one counts.
            data = chunk;
            haveData = true;
        }
        // A 5-byte chunk with its body at 20 puts the next header at 26.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!format) return fail("no format chunk");
    if (!haveData) return fail("no data chunk");
    const Format& f = *format;
    const bool pcm = f.code == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool floats = f.code == kFormatFloat && f.bits == 32;
    if (!pcm && !floats) return fail("unsupported sample format (only PCM 8/16/24/32 bit and 32-bit float)");
    // Also keeps frameBytes above 0 for the division below.
    if (f.channels <= 0 || f.rate <= 0) return fail("no sample rate or channels");
    const size_t frameBytes = static_cast<size_t>(f.bits / 8) * static_cast<size_t>(f.channels);
    // A partial frame at the end is dropped: 10 bytes of 16-bit stereo make 2 frames. An empty
    // data chunk succeeds with no samples.
    const size_t frames = data.size() / frameBytes;
    r.rate = f.rate;
    r.samples.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < f.channels; ++c)
            sum += Sample(data, i * frameBytes + static_cast<size_t>(c) * (f.bits / 8), f);
        r.samples[i] = sum / static_cast<float>(f.channels);
    }
    return r;
}

}  // namespace engine
