/*
 * Checks Ogg clips against the game's own sound files: loading and refusal first, then playback
 * through an engine rendered by hand. The main method is comparison: the same clip is played
 * streamed and decoded whole, or read late and read at once, and the two outputs must agree sample
 * by sample. Between runs on one engine the clips are taken off the sources and the fading tails
 * rendered away, or one run would sound in the next. The last test follows decoded samples through
 * weak pointers to see when the engine's budget lets them go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Files.h"
#include "support/HeadlessWorld.h"

namespace engine {
namespace {

const std::string kSounds = std::string(ZV_ASSET_DIR) + "/sounds/";

// A file that can't be read gives an empty vector, so callers that slice the result have to check
// its size first.
std::vector<uint8_t> Bytes(const std::string& path) {
    auto bytes = Files::ReadBytes(path);
    return bytes ? *bytes : std::vector<uint8_t>{};
}

// The stream is a temporary, closed by the end of its statement, so the file is complete when the
// path is returned. An existing file of that name is overwritten.
std::string WriteTemp(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

TEST(OggClip, ARealClipDecodesOnFirstUseToItsLengthAndRate) {
    std::string error;
    auto clip = AudioClip::Load(kSounds + "sfx/button_1.ogg", &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_FALSE(clip->streamed());
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_NEAR(clip->length(), 0.12f, 0.001f);
    // The count known from loading must match both the length, about 0.12 * 44100 = 5292 frames,
    // and the size of the decode below.
    ASSERT_EQ(clip->samplesCount(), static_cast<int>(std::lround(clip->length() * 44100)));
    const auto samples = clip->Decoded();
    ASSERT_NE(samples, nullptr);
    ASSERT_EQ(samples->size(), static_cast<size_t>(clip->samplesCount()));
    float peak = 0.0f;
    for (const float sample : *samples) peak = std::max(peak, std::abs(sample));
    // Rules out a decode of the right size that holds only silence.
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 1.0f);
}

struct BadFileCase {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;  // part of the message
};

TEST(OggClip, ADamagedOrCutFileIsRefusedWithAMessageNamingIt) {
    const std::vector<uint8_t> good = Bytes(kSounds + "sfx/button_1.ogg");
    ASSERT_GT(good.size(), 1000u);
    std::vector<uint8_t> damaged = good;
    // XOR with a non-zero value changes each of the 16 bytes while the file keeps its size, so the
    // refusal has to come from the content, not from a missing end.
    for (size_t i = good.size() / 2; i < good.size() / 2 + 16; ++i) damaged[i] ^= 0x5a;
    // Starts with the Ogg page tag but stops before a page header is complete: the tag alone must
    // not be enough.
    std::vector<uint8_t> notVorbis = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 1, 2, 3};
    const BadFileCase cases[] = {
        {"truncated.ogg", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2), "ends early"},
        {"headers_only.ogg", std::vector<uint8_t>(good.begin(), good.begin() + 200), "ends early"},
        {"damaged.ogg", damaged, "damaged"},
        {"not_vorbis.ogg", notVorbis, "not an Ogg file"},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteTemp(c.name, c.bytes);
        std::string error;
        EXPECT_EQ(AudioClip::Load(path, &error), nullptr);
        // The message has to carry both the path and the reason, so that a log line is enough to
        // find the bad file.
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

class StreamedClipTest : public ::testing::Test {
protected:
    // Plays clip looping from `from` seconds at the clip's own rate (one clip frame per output frame).
    std::vector<float> Play(std::shared_ptr<const AudioClip> clip, float from, int frames) {
        // Each call adds a source to the scene and leaves it there; without a clip it stays silent
        // in later calls.
        auto* source =
            headless.world().activeScene().CreateObject("s", nullptr)->AddComponent<AudioSource>(&audio);
        source->SetClip(std::move(clip));
        source->SetLoop(true);
        source->Play();
        // The position is set after Play and before rendering, so the first frame rendered is
        // already the one at `from`.
        source->SetTime(from);
        std::vector<float> out(static_cast<size_t>(frames));
        audio.Render(out.data(), frames);
        // Taking the clip away from a playing source leaves a short fade. It is rendered into a
        // buffer nobody reads, so that the next call starts from silence.
        source->SetClip(nullptr);
        std::vector<float> drain(1024);
        audio.Render(drain.data(), 1024);
        return out;
    }

    HeadlessWorld headless;
    AudioEngine audio{44100};
};

TEST_F(StreamedClipTest, AStreamedLoopPlaysTheSameSamplesAsTheWholeDecodeAcrossItsSeam) {
    const std::string path = kSounds + "ambience/street.ogg";
    auto streamed = AudioClip::Load(path, nullptr, AudioClip::Decoding::Streamed);
    auto whole = AudioClip::Load(path);
    ASSERT_NE(streamed, nullptr);
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(streamed->streamed());
    // A streamed clip never hands out a whole decode, so callers of Decoded() must expect null for
    // it.
    EXPECT_EQ(streamed->Decoded(), nullptr);
    EXPECT_EQ(streamed->samplesCount(), whole->samplesCount());
    // Starting a little before the end: the seam, then several chunks past it.
    const float from = streamed->length() - 0.05f;
    const int frames = 3 * 44100 / 10;
    const std::vector<float> a = Play(streamed, from, frames);
    const std::vector<float> b = Play(whole, from, frames);
    // ASSERT stops at the first differing frame; EXPECT could print thousands of them.
    for (int i = 0; i < frames; ++i) ASSERT_NEAR(a[i], b[i], 1e-6f) << "frame " << i;
    // The seam itself does not jump: neighbouring frames there differ as little as elsewhere.
    const int seam = static_cast<int>(0.05f * 44100);
    float largestStep = 0.0f;
    for (int i = 1; i < frames; ++i) largestStep = std::max(largestStep, std::abs(a[i] - a[i - 1]));
    EXPECT_LT(std::abs(a[seam + 1] - a[seam]), 0.5f * largestStep + 1e-3f);
}

TEST_F(StreamedClipTest, AClipReadOnFirstUsePlaysAsOneLoadedAtOnce) {
    const std::string path = kSounds + "ambience/street.ogg";
    for (const AudioClip::Decoding decoding : {AudioClip::Decoding::OnUse, AudioClip::Decoding::Streamed}) {
        SCOPED_TRACE(static_cast<int>(decoding));
        auto lazy = AudioClip::OnFirstUse(path, decoding);
        auto loaded = AudioClip::Load(path, nullptr, decoding);
        ASSERT_NE(loaded, nullptr);
        // Only the kind of decoding is asked before playing. Rate and length are compared after
        // it, so that those questions are not the clip's first use.
        EXPECT_EQ(lazy->streamed(), loaded->streamed());
        // Its first use is a play: the length and rate come from the file then.
        const int frames = 44100 / 10;
        const std::vector<float> a = Play(lazy, 0.5f, frames);
        const std::vector<float> b = Play(loaded, 0.5f, frames);
        for (int i = 0; i < frames; ++i) ASSERT_NEAR(a[i], b[i], 1e-6f) << "frame " << i;
        EXPECT_EQ(lazy->frequency(), loaded->frequency());
        EXPECT_EQ(lazy->length(), loaded->length());
    }
}

TEST_F(StreamedClipTest, AClipReadOnFirstUseThatIsDamagedOrGoneWarnsOnceAndPlaysNothing) {
    std::vector<uint8_t> cut = Bytes(kSounds + "sfx/button_1.ogg");
    // Half a file still begins with valid headers, so the failure lies further in than for the
    // missing file, whose path is never written here.
    cut.resize(cut.size() / 2);
    const std::string paths[] = {WriteTemp("cut_lazy.ogg", cut), testing::TempDir() + "gone_lazy.ogg"};
    for (const std::string& path : paths)
        for (const AudioClip::Decoding decoding : {AudioClip::Decoding::OnUse, AudioClip::Decoding::Streamed,
                                                   AudioClip::Decoding::StreamedWhenLong}) {
            SCOPED_TRACE(path);
            // A new capture for each clip, so the single warning expected below belongs to this
            // path and decoding alone.
            LogCapture log;
            auto clip = AudioClip::OnFirstUse(path, decoding);
            // The source loops, so this also covers a loop over a clip of no frames, which has to
            // end and give silence.
            const std::vector<float> out = Play(clip, 0, 1024);
            EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
            // Asks the failed clip once more before the warnings are counted: the failure must be
            // remembered, not reported again with each use.
            EXPECT_EQ(clip->samplesCount(), 0);
            EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, path));
            EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
        }
}

// Sound effects played as the game plays them: at a 48 kHz device, rendered a block at a time.
class ClipPlaybackTest : public ::testing::Test {
protected:
    // 1024 frames at 48 kHz are about 21 ms, the finest step at which these tests start or stop a
    // source.
    static constexpr int kBlock = 1024;

    AudioSource* MakeSource() {
        return headless.world().activeScene().CreateObject("s", nullptr)->AddComponent<AudioSource>(&audio);
    }
    std::vector<float> Render(int blocks) {
        std::vector<float> out(static_cast<size_t>(blocks * kBlock));
        for (int b = 0; b < blocks; ++b) audio.Render(out.data() + b * kBlock, kBlock);
        return out;
    }
    // The size of a clip's mono decode: about 5292 frames of button_1 take some 21 KB. Inside this
    // fixture the name hides the file reader Bytes(path) above.
    static size_t Bytes(const AudioClip& clip) {
        return static_cast<size_t>(clip.samplesCount()) * sizeof(float);
    }

    HeadlessWorld headless;
    AudioEngine audio{48000};
};

// Block numbers count from the first source's Play: block 45 begins 45 * 1024 / 48000 = 0.96 s in.
// Pitches other than 1, on top of the device's own rate, make the voices read between clip frames.
struct TwoVoiceCase {
    const char* file;
    float pitch;
    bool loop;
    int secondAtBlock;  // a second source starts the same clip then (-1: none)
    float secondPitch;
    int stopAtBlock;  // the first source is stopped then, leaving its fading tail (-1: never)
    int blocks;
};

TEST_F(ClipPlaybackTest, ALongSoundStreamsAndMixesExactlyAsDecodedWhole) {
    // Below the length limit the same setting must give an ordinary decoded clip.
    auto shortClip =
        AudioClip::Load(kSounds + "sfx/button_1.ogg", nullptr, AudioClip::Decoding::StreamedWhenLong);
    ASSERT_NE(shortClip, nullptr);
    EXPECT_FALSE(shortClip->streamed());
    EXPECT_NE(shortClip->Decoded(), nullptr);
    const TwoVoiceCase cases[] = {
        {"water_boiling_1", 1.0f, false, -1, 1.0f, -1, 160},  // played to its end and past it
        {"frame10_1", 1.17f, true, 20, 0.9f, -1, 200},        // two voices, one looping over the seam
        {"liquid_pour_1", 0.85f, false, 4, 1.3f, 45, 140},    // cut while the second voice plays on
    };
    for (const TwoVoiceCase& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = kSounds + "sfx/" + c.file + ".ogg";
        // Index 0 holds the streamed run and 1 the run decoded whole; the comparison with OnUse
        // below picks between them.
        std::vector<float> outputs[2];
        for (const AudioClip::Decoding decoding :
             {AudioClip::Decoding::StreamedWhenLong, AudioClip::Decoding::OnUse}) {
            auto clip = AudioClip::Load(path, nullptr, decoding);
            ASSERT_NE(clip, nullptr);
            // Keeps the comparison meaningful: a clip under the limit would be decoded whole in
            // both runs and prove nothing about streaming.
            ASSERT_GT(clip->length(), AudioClip::kLongSeconds);
            EXPECT_EQ(clip->streamed(), decoding == AudioClip::Decoding::StreamedWhenLong);
            AudioSource* first = MakeSource();
            AudioSource* second = MakeSource();
            // Both sources share one clip object, so a streamed clip has to serve two voices at
            // different positions and speeds at once.
            for (AudioSource* source : {first, second}) {
                source->SetClip(clip);
                source->SetLoop(c.loop);
            }
            first->SetPitch(c.pitch);
            second->SetPitch(c.secondPitch);
            first->Play();
            std::vector<float>& out = outputs[decoding == AudioClip::Decoding::OnUse];
            for (int block = 0; block < c.blocks; ++block) {
                // Starts and stops come before the block is rendered and so take effect from its
                // first frame, at the same place in both runs.
                if (block == c.secondAtBlock) second->Play();
                if (block == c.stopAtBlock) first->Stop();
                const std::vector<float> rendered = Render(1);
                out.insert(out.end(), rendered.begin(), rendered.end());
            }
            // Silent before the next run: no clip, and the fading tails drained.
            first->SetClip(nullptr);
            second->SetClip(nullptr);
            Render(1);
        }
        // Two silent outputs would agree as well; the peak shows that something was heard.
        float peak = 0.0f;
        for (size_t i = 0; i < outputs[0].size(); ++i) {
            ASSERT_NEAR(outputs[0][i], outputs[1][i], 1e-6f) << "frame " << i;
            peak = std::max(peak, std::abs(outputs[0][i]));
        }
        EXPECT_GT(peak, 0.05f);
    }
}

TEST_F(ClipPlaybackTest, DecodedSoundsOverTheBudgetAreLetGoOnceNoSourcePlaysThemAndDecodeAgainTheSame) {
    const auto decoding = AudioClip::Decoding::StreamedWhenLong;
    auto a = AudioClip::Load(kSounds + "sfx/button_1.ogg", nullptr, decoding);
    auto b = AudioClip::Load(kSounds + "sfx/reject_1.ogg", nullptr, decoding);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Room for either clip, not both.
    audio.decodedClips().SetBudgetBytes(std::max(Bytes(*a), Bytes(*b)) + 1000);
    ASSERT_LT(audio.decodedClips().budgetBytes(), Bytes(*a) + Bytes(*b));
    LogCapture log;
    AudioSource* source = MakeSource();
    const int blocks = 30;  // longer than either clip

    source->SetClip(a);
    source->Play();
    // Weak, because a shared pointer held by the test would itself keep the samples alive and hide
    // their release. It is taken after Play, from the decode that the source is using.
    const std::weak_ptr<const std::vector<float>> firstDecode = a->Decoded();
    const std::vector<float> firstPlay = Render(blocks);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(firstDecode.expired()) << "played last: kept for the next play";
    EXPECT_EQ(audio.decodedClips().heldBytes(), Bytes(*a));

    source->SetClip(b);
    source->Play();
    Render(blocks);
    // Clip a is no longer playing and b needs the room, so a goes although the source that played
    // it still exists.
    EXPECT_TRUE(firstDecode.expired()) << "over the budget and played least recently: let go";
    EXPECT_EQ(audio.decodedClips().heldBytes(), Bytes(*b));

    source->SetClip(a);
    source->Play();
    // Exact equality is fair here: the same clip starts at the same position with the same ramp,
    // and it is decoded from the same file.
    EXPECT_EQ(Render(blocks), firstPlay) << "decoded again, the same";

    // With no budget at all, samples live exactly as long as a source plays them: two at once here.
    audio.decodedClips().SetBudgetBytes(0);
    EXPECT_EQ(audio.decodedClips().heldBytes(), 0u);
    AudioSource* other = MakeSource();
    other->SetClip(a);
    source->Play();
    other->Play();
    const std::weak_ptr<const std::vector<float>> shared = a->Decoded();
    // 2048 output frames use about 1882 of the clip's 5292, so both sources are still playing when
    // the samples are checked.
    const std::vector<float> twice = Render(2);
    EXPECT_FALSE(shared.expired()) << "freed under a playing source";
    // Two equal voices started together simply add up, which also shows that neither lost its
    // samples on the way.
    for (int i = 0; i < 2 * kBlock; ++i) ASSERT_NEAR(twice[i], 2.0f * firstPlay[i], 1e-6f) << "frame " << i;
    // Runs both sources past their end; with no budget, the last one to finish takes the samples
    // with it.
    Render(blocks);
    EXPECT_TRUE(shared.expired());
    // Letting samples go and decoding them again is normal work and must not leave a warning.
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

}  // namespace
}  // namespace engine
