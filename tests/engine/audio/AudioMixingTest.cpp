/*
 * Renders audio by hand, without a device, and compares single output samples and playback times
 * with values worked out from pitch, rates and gains. Sources live in a headless world and mix
 * into one 48 kHz engine, which moves on only when a test renders, except in the last test, where
 * a null backend follows the world's stepped clock. Since gains glide, exact levels are read at
 * the end of a block and the glide itself at its start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "support/HeadlessWorld.h"

namespace engine {
namespace {

// Frames after a start during which the gain still ramps up; checks of exact values begin after it.
constexpr int kSettled = 64;

// A clip whose sample i is i / 1000: linear interpolation reads exactly position / 1000 anywhere.
std::shared_ptr<const AudioClip> Ramp(int frames, int rate) {
    // Values pass 1.0 after 1000 frames, so comparing them relies on the mix not being clipped.
    std::vector<float> samples(frames);
    for (int i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) / 1000.0f;
    return AudioClip::FromSamples("ramp", std::move(samples), rate);
}

std::shared_ptr<const AudioClip> Constant(float value, int frames, int rate) {
    return AudioClip::FromSamples("dc", std::vector<float>(frames, value), rate);
}

class AudioMixingTest : public ::testing::Test {
protected:
    // The scene holds the object; the returned pointer is good until that object is destroyed.
    AudioSource* MakeSource() {
        return scene().CreateObject("source", nullptr)->AddComponent<AudioSource>(&audio);
    }
    Scene& scene() { return headless.world().activeScene(); }
    std::vector<float> Render(int frames) {
        std::vector<float> out(frames);
        audio.Render(out.data(), frames);
        return out;
    }

    HeadlessWorld headless;
    AudioEngine audio{48000};
};

// The step is pitch * clipRate / 48000: 0.8 * 44100 / 48000 = 0.735, so output frame 101 reads
// clip position 74.235 and expects 0.074235.
struct ResampleCase {
    float pitch;
    int clipRate;
    double step;  // clip frames per output frame
};

TEST_F(AudioMixingTest, ResamplesByPitchAndRateAndTracksTime) {
    const ResampleCase cases[] = {
        {1.0f, 48000, 1.0}, {2.0f, 48000, 2.0}, {0.5f, 48000, 0.5}, {1.0f, 24000, 0.5}, {0.8f, 44100, 0.735},
    };
    for (const ResampleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " clip rate " << c.clipRate);
        AudioSource* source = MakeSource();
        source->SetClip(Ramp(4000, c.clipRate));
        source->SetPitch(c.pitch);
        source->Play();
        std::vector<float> out = Render(1000);
        for (int i = kSettled; i < 1000; i += 37)
            EXPECT_NEAR(out[i], i * c.step / 1000.0, 1e-4) << "frame " << i;
        // Time is counted in seconds of the clip, not of the output: 735 clip frames at 44100 Hz
        // are 0.016667 s, which is 1000 output frames at 48 kHz times the pitch 0.8.
        EXPECT_NEAR(source->time(), 1000 * c.step / c.clipRate, 1e-6);
        // The ramp is still playing here, as even at step 2 only 2000 of its 4000 frames are used.
        // Left in place, it would be added to the next case's output.
        Object::Destroy(&source->gameObject());
        headless.Step();
    }
}

TEST_F(AudioMixingTest, EndOfClipStopsAtTimeZeroAndLoopsWrap) {
    AudioSource* once = MakeSource();
    AudioSource* looped = MakeSource();
    for (AudioSource* s : {once, looped}) {
        s->SetClip(Constant(0.5f, 480, 48000));  // 10 ms
        s->Play();
    }
    // Set after Play but before rendering, so it still counts. 600 output frames run through the
    // 480 of the clip once and leave the looped source at frame 120.
    looped->SetLoop(true);
    Render(600);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_FLOAT_EQ(once->time(), 0.0f);
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_NEAR(looped->time(), 120.0 / 48000, 1e-6);
}

TEST_F(AudioMixingTest, GroupLevelsScaleLiveAndMasterScalesAll) {
    AudioMixer& mixer = audio.mixer();
    AudioMixerGroup* sfx = mixer.AddGroup("SFX");
    mixer.Expose(mixer.master(), "MasterVolume");
    mixer.Expose(sfx, "SFXVolume");
    AudioSource* source = MakeSource();
    source->SetClip(Constant(0.5f, 48000, 48000));
    source->SetOutputAudioMixerGroup(sfx);
    source->SetVolume(0.5f);
    source->Play();
    // Sample 0.5 times source volume 0.5. Each halving below multiplies in: the group brings it to
    // 0.125, the master to 0.0625.
    EXPECT_NEAR(Render(200).back(), 0.25f, 1e-6);

    // Exposed levels are in decibels: a gain of 0.5 is about -6.02 dB.
    ASSERT_TRUE(mixer.SetFloat("SFXVolume", 20.0f * std::log10(0.5f)));
    EXPECT_NEAR(Render(200).back(), 0.125f, 1e-6);
    ASSERT_TRUE(mixer.SetFloat("MasterVolume", 20.0f * std::log10(0.5f)));
    std::vector<float> block = Render(200);
    EXPECT_NEAR(block.back(), 0.0625f, 1e-6);
    // A level change glides over a few frames instead of jumping.
    EXPECT_GT(block.front(), 0.1f);

    // A level below the floor is accepted but held at kMinDecibels, and the floor must play as
    // true silence, not as a very small gain.
    EXPECT_TRUE(mixer.SetFloat("SFXVolume", -200.0f));
    float db = 0.0f;
    ASSERT_TRUE(mixer.GetFloat("SFXVolume", db));
    EXPECT_FLOAT_EQ(db, AudioMixer::kMinDecibels);
    EXPECT_FLOAT_EQ(Render(200).back(), 0.0f);
    EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0.0f));
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioMixingTest, MuteSilencesButTimeRuns) {
    AudioSource* source = MakeSource();
    source->SetClip(Constant(0.5f, 48000, 48000));
    source->SetMute(true);
    source->Play();
    EXPECT_FLOAT_EQ(Render(480).back(), 0.0f);
    EXPECT_NEAR(source->time(), 0.01, 1e-6);
}

TEST_F(AudioMixingTest, PauseHoldsTimeStopRewindsAndCutsFadeInsteadOfClicking) {
    AudioSource* source = MakeSource();
    source->SetClip(Constant(0.5f, 48000, 48000));
    source->Play();
    Render(480);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // The tail of the cut is rendered while the source is already paused, so its time must stay at
    // 480 / 48000 = 0.01 s.
    std::vector<float> cut = Render(480);
    EXPECT_GT(cut.front(), 0.45f);      // no step from full level to silence...
    EXPECT_FLOAT_EQ(cut.back(), 0.0f);  // ...but silent a few milliseconds later
    EXPECT_NEAR(source->time(), 0.01, 1e-6);

    source->UnPause();
    Render(480);
    EXPECT_NEAR(source->time(), 0.02, 1e-6);
    source->Stop();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    source->UnPause();  // a stopped source is not paused: nothing resumes
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioMixingTest, NullBackendFollowsTheSteppedRealClock) {
    // The backend asks this clock how much time has passed, so the clock must be advanced before
    // each world step for that step to have audio to consume.
    audio.SetBackend(std::make_unique<NullAudioBackend>([this] { return headless.clock().Now(); }));
    audio.AttachTo(headless.world());
    AudioSource* source = MakeSource();
    source->SetClip(Constant(0.5f, 2 * 44100, 44100));  // 2 s
    source->SetPitch(0.8f);
    source->Play();
    // At pitch 0.8 the 2 s clip lasts 2.5 s, or 150 frames of 1/60 s. After 149 the source stands
    // at 1.98667 s and still plays; the one extra frame below reaches the end.
    for (int frame = 0; frame < 149; ++frame) {  // 2.4833 s
        headless.AdvanceRealTime(1.0 / 60.0);
        headless.Step();
    }
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 149.0 / 60.0 * 0.8, 1e-4);
    headless.AdvanceRealTime(1.0 / 60.0);
    headless.Step();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine
