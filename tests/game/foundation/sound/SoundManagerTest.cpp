/*
 * Drives the sound manager on a headless scene with a null audio backend and watches its four
 * effect slots move between waiting, playing, fading and paused. PlaySound takes a waiting slot,
 * or a given one, and a later frame frees it once the clip has played out or its fade has ended,
 * so a test must call Run before it checks a timed result. The backend reads the world's real
 * clock, which is why clock and frames advance together. Further tests cover refused requests,
 * volume levels and the music source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/sound/SoundMixerGroups.h"
#include "support/HeadlessWorld.h"

namespace game {
namespace {

using engine::LogLevel;

// The samples are a constant 0.1 and not zero; what the tests rely on is the length, for example 2
// s = 88200 samples at 44100 Hz.
std::shared_ptr<const engine::AudioClip> Silence(float seconds) {
    return engine::AudioClip::FromSamples(
        "clip", std::vector<float>(static_cast<size_t>(seconds * 44100), 0.1f), 44100);
}

// Equal start and end pitch give a fixed pitch. No mixer group is set, so a test that assigns a
// whole new entry also drops the group SetUp gave it.
SoundBank::Entry Entry(float seconds, float pitch = 1.0f) {
    SoundBank::Entry entry;
    entry.volume = 0.7f;
    entry.pitchStart = entry.pitchEnd = pitch;
    entry.audioClips = {Silence(seconds)};
    return entry;
}

// A scene with the sound manager and its four slots on the null backend.
// Real time and frames move together through Run, as at play.
class SoundManagerTest : public ::testing::Test {
public:
    void SetUp() override {
        audio.SetBackend(
            std::make_unique<engine::NullAudioBackend>([this] { return headless.clock().Now(); }));
        audio.AttachTo(headless.world());
        // Has to come before BuildScene, whose lambda copies groups.sfx into the entries.
        groups = SoundMixerGroups::Build(audio.mixer());
        headless.BuildScene([this](engine::Scene& scene) {
            engine::Object* root = scene.CreateObject("Sound", nullptr);
            manager = root->AddComponent<SoundManager>();
            for (AudioSourceSlot& slot : manager->soundEffectAudioSourceSlots) {
                slot.audioSource = scene.CreateObject("Slot", root)->AddComponent<engine::AudioSource>();
            }
            manager->audioMixer = &audio.mixer();
            // Every type gets a 2 s clip; tests change the entries they need.
            manager->soundDatabaseScriptableObject.sounds.assign(55, Entry(2.0f));
            for (auto& entry : manager->soundDatabaseScriptableObject.sounds) entry.mixer = groups.sfx;
        });
        headless.Step();
    }

    // Runs frames of 1/60 s, the real clock moving with them, for about `seconds`.
    void Run(double seconds) {
        // Rounding keeps a product that falls just under a whole number from losing a frame: 0.05
        // s is 3 frames, 1.95 s is 117.
        int frames = static_cast<int>(std::lround(seconds * 60.0));
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so the frame that follows already sees the new time.
            headless.AdvanceRealTime(1.0 / 60.0);
            headless.Step();
        }
    }
    AudioSourceSlot& slot(int i) { return manager->soundEffectAudioSourceSlots[static_cast<size_t>(i)]; }
    // The reference points into the vector, so a type must not be asked for once a resize has cut
    // it off.
    SoundBank::Entry& entry(SoundType type) {
        return manager->soundDatabaseScriptableObject.sounds[static_cast<size_t>(type)];
    }

    // Members are destroyed in reverse order, so audio, with the backend whose clock lambda reads
    // headless, goes before it.
    engine::HeadlessWorld headless;
    engine::AudioEngine audio;
    SoundMixerGroups groups;
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, FifthSoundOnFourBusySlotsIsDropped) {
    const SoundType types[] = {SoundType::Button, SoundType::KettlePickUp, SoundType::Wash,
                               SoundType::Reject};
    // The slots fill in order from 0 to 3. No frame runs before the fifth request, so none of the
    // four can have finished by then.
    for (SoundType type : types) manager->PlaySound(type);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(slot(i).audioState, AudioState::Playing);
        EXPECT_EQ(slot(i).audioSourceSoundType, types[i]);
        EXPECT_TRUE(slot(i).audioSource->isPlaying());
        EXPECT_FLOAT_EQ(slot(i).audioSource->volume(), 0.7f);
        EXPECT_EQ(slot(i).audioSource->outputAudioMixerGroup(), groups.sfx);
    }
    manager->PlaySound(SoundType::PerfectStar);
    EXPECT_TRUE(headless.log().Contains(LogLevel::Info, "No empty audio source found for SFX"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(slot(i).audioSourceSoundType, types[i]);
}

// The expected time is clip length divided by pitch: 2 / 0.8 = 2.5 s and 3 / 2 = 1.5 s.
struct FinishCase {
    float clipSeconds;
    float pitch;
    double freedAfter;  // real seconds
};

TEST_F(SoundManagerTest, SlotIsFreedWhenTheClipHasPlayedOutAtItsPitch) {
    const FinishCase cases[] = {{2.0f, 1.0f, 2.0}, {2.0f, 0.8f, 2.5}, {3.0f, 2.0f, 1.5}};
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clipSeconds << " s at pitch " << c.pitch);
        entry(SoundType::Wash) = Entry(c.clipSeconds, c.pitch);
        manager->PlaySound(SoundType::Wash);
        // Looks 0.05 s before and after the expected end, so a 2 s clip must still play at 1.95 s
        // and be gone at 2.05 s. The freed slot 0 then serves the next case.
        Run(c.freedAfter - 0.05);
        EXPECT_EQ(slot(0).audioState, AudioState::Playing);
        EXPECT_TRUE(slot(0).audioSource->isPlaying());
        Run(0.1);
        EXPECT_EQ(slot(0).audioState, AudioState::Waiting);
        EXPECT_EQ(slot(0).audioSourceSoundType, SoundType::NoAudio);
        EXPECT_EQ(slot(0).audioSource->clip(), nullptr);
    }
}

TEST_F(SoundManagerTest, RandomPitchStaysInsideItsRange) {
    SoundBank::Entry& e = entry(SoundType::Button);
    e.randomPitch = true;
    e.pitchStart = 0.9f;
    e.pitchEnd = 1.1f;
    // Both start beyond the range on the far side, so the first pitch replaces them.
    float lowest = 2.0f, highest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        manager->PlaySound(SoundType::Button);
        float pitch = slot(0).audioSource->pitch();
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
        // Without this the next sound would go to slot 1 and slot 0 would keep showing its first
        // pitch.
        manager->StopAllSounds();
    }
    EXPECT_GE(lowest, 0.9f);
    EXPECT_LE(highest, 1.1f);
    // A pitch that never varied would pass the two range checks, but not this one.
    EXPECT_LT(lowest, highest);
}

TEST_F(SoundManagerTest, PauseHoldsTheClipAndResumeFinishesTheRest) {
    entry(SoundType::WaterBoiling) = Entry(3.0f);
    manager->PlaySound(SoundType::WaterBoiling);
    Run(1.0);
    manager->PauseAllSFX();
    EXPECT_EQ(slot(0).audioState, AudioState::Paused);
    EXPECT_FALSE(slot(0).audioSource->isPlaying());
    // Longer than the 2 s left of the clip, so a pause that let playing time run on would free the
    // slot here.
    Run(5.0);
    EXPECT_EQ(slot(0).audioState, AudioState::Paused);
    EXPECT_NEAR(slot(0).audioSource->time(), 1.0f, 0.02f);

    manager->ResumeAllSFX();
    // Brings the playing time to 1.0 + 1.95 = 2.95 s of 3 s; the next 0.1 s passes the end.
    Run(1.95);
    EXPECT_EQ(slot(0).audioState, AudioState::Playing);
    Run(0.1);
    EXPECT_EQ(slot(0).audioState, AudioState::Waiting);
}

TEST_F(SoundManagerTest, FadingStopLeavesAPausedSoundButAPlainStopEndsIt) {
    manager->PlaySound(SoundType::LiquidPour);
    manager->PauseAllSFX();
    // A fading stop passes over a paused slot, whereas the plain stop below takes effect at once,
    // with no frame in between.
    manager->StopSound(SoundType::LiquidPour, true);
    Run(1.0);
    EXPECT_EQ(slot(0).audioState, AudioState::Paused);
    manager->StopSound(SoundType::LiquidPour, false);
    EXPECT_EQ(slot(0).audioState, AudioState::Waiting);
    EXPECT_EQ(slot(0).audioSource->clip(), nullptr);
}

TEST_F(SoundManagerTest, FadeLowersTheVolumeThenFreesTheSlotAtFullVolume) {
    manager->PlaySound(SoundType::LiquidPour);
    manager->StopSound(SoundType::LiquidPour, true);
    EXPECT_EQ(slot(0).audioState, AudioState::PlayingFadeOut);
    // The clip lasts 2 s, so it is the fade that frees the slot: still under way after 0.3 s, done
    // by 0.65 s.
    Run(0.3);
    float midway = slot(0).audioSource->volume();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    Run(0.35);
    EXPECT_EQ(slot(0).audioState, AudioState::Waiting);
    // The volume returns to 1, not to the entry's 0.7, which PlaySound applies again for the next
    // sound.
    EXPECT_FLOAT_EQ(slot(0).audioSource->volume(), 1.0f);
}

// A fade left behind used to force-stop whatever the slot played when it completed. Each case brings the
// fading slot back to waiting in another way, then starts a new sound there.
TEST_F(SoundManagerTest, AFadeNeverStopsTheNextSoundOnItsSlot) {
    struct Case {
        const char* name;
        // The lambdas reach the fixture through a base reference, which needs its members to be
        // public: a derived test class may not use protected ones that way.
        std::function<void(SoundManagerTest&)> interrupt;
    };
    const Case cases[] = {
        {"stop all", [](SoundManagerTest& t) { t.manager->StopAllSounds(); }},
        {"fixed-slot replay", [](SoundManagerTest& t) { t.manager->PlaySound(SoundType::Frame1, 0); }},
        {"clip ends during the fade", [](SoundManagerTest& t) { t.Run(0.35); }},
        {"clip ends while a pause froze the fade",
         [](SoundManagerTest& t) {
             // The fade stands still at time scale 0 while the clip follows real time and runs
             // out, since 0.05 + 0.5 s is past its 0.3 s. The scale must be back at 1 before the
             // new sound is checked.
             engine::Time::SetTimeScale(0.0f);
             t.Run(0.5);
             engine::Time::SetTimeScale(1.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Short enough to end in the third case as well, after 0.05 + 0.35 = 0.4 s.
        entry(SoundType::LiquidPour) = Entry(0.3f);
        manager->PlaySound(SoundType::LiquidPour);
        Run(0.05);
        manager->StopSound(SoundType::LiquidPour, true);
        c.interrupt(*this);
        // The fixed-slot replay has already started its new sound; the other cases leave the slot
        // waiting and need one.
        if (slot(0).audioState == AudioState::Waiting) manager->PlaySound(SoundType::Wash);
        EXPECT_EQ(slot(0).audioState, AudioState::Playing);
        // Longer than a whole fade but well inside the new sound's 2 s clip, so a leftover fade
        // would show up as a stopped slot.
        Run(0.8);
        EXPECT_EQ(slot(0).audioState, AudioState::Playing);
        EXPECT_TRUE(slot(0).audioSource->isPlaying());
        manager->StopAllSounds();
    }
}

TEST_F(SoundManagerTest, FixedSlotReplacesItsSoundAndRejectsIndicesOutside) {
    manager->PlaySound(SoundType::Frame1, 0);
    // A fixed index takes over a busy slot instead of searching for a waiting one, so slot 1 stays
    // unused.
    manager->PlaySound(SoundType::Frame2, 0);
    EXPECT_EQ(slot(0).audioSourceSoundType, SoundType::Frame2);
    EXPECT_EQ(slot(1).audioState, AudioState::Waiting);
    EXPECT_TRUE(headless.log().Contains(LogLevel::Info, "PlaySound: Frame2"));

    // The two values sit just outside the valid range of 0 to 3, one on each side.
    for (int index : {4, -1}) {
        manager->PlaySound(SoundType::Frame3, index);
        EXPECT_TRUE(headless.log().Contains(
            LogLevel::Warning,
            "Only 4 audio slots/channels exist, you can't use index: " + std::to_string(index)));
    }
    EXPECT_EQ(slot(0).audioSourceSoundType, SoundType::Frame2);
}

TEST_F(SoundManagerTest, ASlotThatIsNotItsOwnPlaysNothing) {
    AudioSourceSlot foreign;
    // The source belongs to the manager but the slot object does not, so the check has to go by
    // the slot itself.
    foreign.audioSource = slot(0).audioSource;
    manager->PlaySound(SoundType::Button, &foreign);
    EXPECT_EQ(foreign.audioState, AudioState::Waiting);
    EXPECT_FALSE(slot(0).audioSource->isPlaying());
    EXPECT_TRUE(headless.log().ContainsPart(LogLevel::Warning, "not one of its own"));
}

TEST_F(SoundManagerTest, TypesWithoutClipsOrEntriesPlayNothing) {
    entry(SoundType::Button).audioClips.clear();
    manager->soundDatabaseScriptableObject.sounds.resize(45);  // ends before the comic frames
    // Button has an entry with no clips, while 54 (Frame10) and 99 lie past the last index, 44.
    // Each ends in the same warning, and 99 is printed as a number because no member has that
    // value.
    for (SoundType type : {SoundType::Button, SoundType::Frame10, static_cast<SoundType>(99)}) {
        manager->PlaySound(type);
        EXPECT_EQ(slot(0).audioState, AudioState::Waiting);
    }
    EXPECT_TRUE(
        headless.log().Contains(LogLevel::Warning, "No audio clips found for SFX, Sound Type: Button"));
    EXPECT_TRUE(
        headless.log().Contains(LogLevel::Warning, "No audio clips found for SFX, Sound Type: Frame10"));
    EXPECT_TRUE(headless.log().Contains(LogLevel::Warning, "No audio clips found for SFX, Sound Type: 99"));
}

TEST_F(SoundManagerTest, PitchOfZeroOrLessPlaysAtOneAndStillFinishes) {
    for (float pitch : {0.0f, -1.0f}) {
        entry(SoundType::Wash) = Entry(1.0f, pitch);
        manager->PlaySound(SoundType::Wash);
        EXPECT_FLOAT_EQ(slot(0).audioSource->pitch(), 1.0f);
        // At pitch 1 the 1 s clip is over by now; at pitch 0 it would never reach its end and
        // would hold the slot.
        Run(1.05);
        EXPECT_EQ(slot(0).audioState, AudioState::Waiting);
    }
    // One warning for each bad pitch, and no other warning in the log.
    EXPECT_EQ(headless.log().Texts(LogLevel::Warning).size(), 2u);
}

TEST_F(SoundManagerTest, SetVolumeWritesDecibelsToTheNamedLevel) {
    struct Level {
        float level;
        float decibels;
    };
    // Expected values are 20 * log10(level) with the level held between 0.0001 and 1: 0.5 gives
    // -6.0206 and 0.1 gives -20. Zero, negative and NaN levels land on the -80 floor, and 2.0 on
    // 0.
    const Level levels[] = {{1.0f, 0.0f},   {0.5f, -6.0206f}, {0.1f, -20.0f}, {0.0001f, -80.0f},
                            {0.0f, -80.0f}, {-1.0f, -80.0f},  {2.0f, 0.0f},   {std::nanf(""), -80.0f}};
    struct Setter {
        const char* parameter;
        void (*set)(SoundManager&, float);
    };
    const Setter setters[] = {
        {"MasterVolume", [](SoundManager& m, float level) { m.SetMasterVolume(level); }},
        {"MusicVolume", [](SoundManager& m, float level) { m.SetMusicVolume(level); }},
        {"SFXVolume", [](SoundManager& m, float level) { m.SetSFXVolume(level); }},
        {"AmbientVolume", [](SoundManager& m, float level) { m.SetAmbientVolume(level); }},
    };
    for (const Setter& setter : setters) {
        const char* parameter = setter.parameter;
        for (const Level& l : levels) {
            SCOPED_TRACE(testing::Message() << parameter << " at " << l.level);
            // No level maps to 7, so a setter that writes nothing or picks another parameter
            // fails. Otherwise a -80 left by the level before could pass for this one's.
            audio.mixer().SetFloat(parameter, 7.0f);
            setter.set(*manager, l.level);
            float db = 0.0f;
            ASSERT_TRUE(audio.mixer().GetFloat(parameter, db));
            EXPECT_NEAR(db, l.decibels, 1e-3);
        }
    }
}

TEST_F(SoundManagerTest, MusicMuteTogglesAndTheDefaultTrackIsNotRestarted) {
    engine::AudioSource* music =
        headless.world().activeScene().CreateObject("Music", nullptr)->AddComponent<engine::AudioSource>();
    manager->musicAudioSource = music;
    manager->ToggleMusicOnOrOff();
    EXPECT_TRUE(music->mute());
    manager->ToggleMusicOnOrOff();
    EXPECT_FALSE(music->mute());
    manager->ambientAudioClip = Silence(1.0f);
    // The source was given no clip, so a null clip afterwards shows that asking for Music1 left it
    // alone.
    manager->PlayMusic(MusicType::Music1);
    EXPECT_EQ(music->clip(), nullptr);
}

}  // namespace
}  // namespace game
