#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "support/HeadlessWorld.h"

namespace engine {
namespace {

TEST(AudioDevice, WithoutADeviceFallsBackToSilenceWithOneWarning) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    LogCapture log;
    AudioEngine audio;
    double now = 0.0;
    audio.SetBackend(SdlAudioBackend::Open(audio, [&now] { return now; }));
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(audio.backend(), nullptr);
    EXPECT_STREQ(audio.backend()->name(), "null");
    ASSERT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "without sound"));
    now = 1.0;
    audio.Pump();
}

// SDL's dummy driver stands in for a sound card: the device path renders ahead into SDL's queue.
TEST(AudioDevice, DeviceBackendRendersAheadOfTheSpeaker) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture log;
    HeadlessWorld headless;
    AudioEngine audio;
    audio.SetBackend(SdlAudioBackend::Open(audio, [] { return 0.0; }));
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_STREQ(audio.backend()->name(), "sdl") << "no dummy audio driver in this SDL build";
    auto* source =
        headless.world().activeScene().CreateObject("s", nullptr)->AddComponent<AudioSource>(&audio);
    source->SetClip(AudioClip::FromSamples("dc", std::vector<float>(48000, 0.1f), 48000));
    source->Play();
    audio.Pump();
    // At least the 40 ms minimum is queued, and never more than the 200 ms bound.
    EXPECT_GE(source->time(), 0.04f);
    EXPECT_LE(source->time(), 0.2f);
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
    audio.SetBackend(nullptr);
}

}  // namespace
}  // namespace engine
