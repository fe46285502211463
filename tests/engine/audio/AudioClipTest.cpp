/*
 * Builds WAVE files in memory byte by byte and checks what the decoder makes of them: mono float
 * samples for sound files, a fixed message and no samples for damaged ones. The builder trusts its
 * arguments, so the same function also yields headers that the decoder must refuse. The last test
 * takes one such file through the disk and the clip loader, so that path, rate, length and samples
 * are checked together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavDecoder.h"

namespace engine {
namespace {

// Little endian, as RIFF wants it: the lowest byte goes first and bits above `bytes` are dropped.
// Put(out, 0x4000, 2) appends 0x00, 0x40.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A WAVE file of `frames` (each a list of channel samples already in the file's encoding).
std::vector<uint8_t> Wav(uint16_t format, int channels, int rate, int bits,
                         const std::vector<uint32_t>& samples) {
    // Samples of several channels are interleaved: with two channels, entries 0 and 1 make the
    // first frame.
    std::vector<uint8_t> data;
    for (uint32_t s : samples) Put(data, s, bits / 8);
    std::vector<uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts what follows it: the WAVE tag, the fmt chunk's header and body, the
    // data chunk's header and the samples. Four 16-bit samples give 36 + 8 = 44 in a file of 52
    // bytes.
    Put(out, static_cast<uint32_t>(4 + 8 + 16 + 8 + data.size()), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put(out, 16, 4);
    Put(out, format, 2);
    Put(out, static_cast<uint32_t>(channels), 2);
    Put(out, static_cast<uint32_t>(rate), 4);
    Put(out, static_cast<uint32_t>(rate * channels * bits / 8), 4);
    Put(out, static_cast<uint32_t>(channels * bits / 8), 2);
    Put(out, static_cast<uint32_t>(bits), 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put(out, static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

uint32_t FloatBits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// Signed formats divide by half their range: 0x4000 / 32768 = 0.5. 8-bit samples are unsigned
// around 128, so 192 gives 64 / 128 = 0.5 and 0 gives -1. A stereo frame becomes its mean: (0.5 +
// 0) / 2 = 0.25.
TEST(WavDecoder, DecodesEverySampleFormatToMono) {
    const struct {
        const char* name;
        std::vector<uint8_t> file;
        std::vector<float> mono;
    } cases[] = {
        {"8-bit", Wav(1, 1, 8000, 8, {128, 0, 192}), {0.0f, -1.0f, 0.5f}},
        {"16-bit", Wav(1, 1, 44100, 16, {0x4000, 0x8000, 0}), {0.5f, -1.0f, 0.0f}},
        {"24-bit", Wav(1, 1, 48000, 24, {0x400000, 0xC00000}), {0.5f, -0.5f}},
        {"32-bit", Wav(1, 1, 48000, 32, {0x40000000u, 0x80000000u}), {0.5f, -1.0f}},
        {"float", Wav(3, 1, 48000, 32, {FloatBits(0.25f), FloatBits(-0.75f)}), {0.25f, -0.75f}},
        {"stereo averaged", Wav(1, 2, 22050, 16, {0x4000, 0x0000, 0x8000, 0x8000}), {0.25f, -1.0f}},
    };
    for (const auto& c : cases) {
        const WavDecoder::Result r = WavDecoder::Decode(c.file);
        EXPECT_EQ(r.error, "") << c.name;
        ASSERT_EQ(r.samples.size(), c.mono.size()) << c.name;
        for (size_t i = 0; i < c.mono.size(); ++i)
            EXPECT_FLOAT_EQ(r.samples[i], c.mono[i]) << c.name << " " << i;
    }
    EXPECT_EQ(WavDecoder::Decode(cases[1].file).rate, 44100);
}

TEST(WavDecoder, RefusesDamagedFilesWithAReason) {
    const std::vector<uint8_t> good = Wav(1, 1, 44100, 16, {1, 2, 3, 4});
    std::vector<uint8_t> longChunk = good;
    // Offset 40 is the low byte of the data size, after 12 bytes of RIFF header, 24 of fmt chunk
    // and the 4-byte tag: 8 becomes 255.
    longChunk[40] = 0xFF;  // the data chunk claims more bytes than the file has
    // 36 bytes end exactly where the data chunk would begin, so the fmt chunk is still whole.
    std::vector<uint8_t> noData(good.begin(), good.begin() + 36);
    const struct {
        const char* name;
        std::vector<uint8_t> file;
        const char* error;
    } cases[] = {
        {"empty", {}, "not a RIFF WAVE file"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF WAVE file"},
        {"long chunk", longChunk, "a chunk runs past the end of the file"},
        {"no data", noData, "no data chunk"},
        {"compressed", Wav(2, 1, 44100, 4, {}),
         "unsupported sample format (only PCM 8/16/24/32 bit and 32-bit float)"},
        {"no channels", Wav(1, 0, 44100, 16, {}), "no sample rate or channels"},
    };
    for (const auto& c : cases) {
        const WavDecoder::Result r = WavDecoder::Decode(c.file);
        EXPECT_EQ(r.error, c.error) << c.name;
        EXPECT_TRUE(r.samples.empty()) << c.name;
    }
}

TEST(AudioClipLoad, DecodesAWavFileAndNamesAMissingFile) {
    const std::string path = testing::TempDir() + "click.wav";
    const std::vector<uint8_t> file = Wav(1, 1, 22050, 16, std::vector<uint32_t>(2205, 0x4000));
    // The stream is a temporary: it closes, and so flushes, at the end of this statement, before
    // the clip is loaded. 2205 samples at 22050 Hz last 0.1 s.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    std::string error;
    auto clip = AudioClip::Load(path, &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_NEAR(clip->length(), 0.1f, 0.001f);
    EXPECT_NEAR(clip->Decoded()->at(0), 0.5f, 0.001f);

    EXPECT_EQ(AudioClip::Load("/nonexistent/click.wav", &error), nullptr);
    EXPECT_NE(error.find("/nonexistent/click.wav"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
