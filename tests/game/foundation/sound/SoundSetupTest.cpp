/*
 * Builds the complete sound setup from the catalogue and its clip files, runs it for one second on
 * the null backend and checks what is playing. The backend and the world are attached before the
 * scene is built, and no play call is made for music or ambience, so both have to start by
 * themselves. After that the same manager plays an effect and sets a volume, which shows that its
 * slots and mixer are wired too.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Object.h"
#include "game/foundation/catalogue/CatalogueLoader.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/sound/SoundSetup.h"
#include "support/HeadlessWorld.h"

namespace game {
namespace {

TEST(SoundSetup, MusicAndAmbienceLoopFromTheStartOnTheirGroupsAndEffectsPlay) {
    CatalogueLoader::Result loaded =
        CatalogueLoader::Load((std::filesystem::path(ZV_ASSET_DIR) / "catalogue"));
    ASSERT_NE(loaded.catalogue, nullptr) << loaded.error;
    engine::HeadlessWorld headless;
    engine::AudioEngine audio;
    audio.SetBackend(std::make_unique<engine::NullAudioBackend>([&] { return headless.clock().Now(); }));
    audio.AttachTo(headless.world());
    std::vector<std::string> errors;
    SoundManager* manager = nullptr;
    headless.BuildScene([&](engine::Scene& scene) {
        manager = SoundSetup::Build(*scene.CreateObject("Root", nullptr), audio.mixer(),
                                    loaded.catalogue->soundDatabase, errors, ZV_ASSET_DIR "/sounds");
    });
    ASSERT_TRUE(errors.empty()) << errors.front();
    for (int frame = 0; frame < 60; ++frame) {
        headless.AdvanceRealTime(1.0 / 60.0);
        headless.Step();
    }

    struct Expect {
        engine::AudioSource* source;
        const char* group;
    };
    for (const Expect& e :
         {Expect{manager->musicAudioSource, "Music"}, Expect{manager->ambientAudioSource, "Ambient"}}) {
        SCOPED_TRACE(e.group);
        ASSERT_NE(e.source, nullptr);
        EXPECT_TRUE(e.source->isPlaying());
        EXPECT_TRUE(e.source->loop());
        EXPECT_EQ(e.source->outputAudioMixerGroup(), audio.mixer().FindGroup(e.group));
        // Playback starts within the first frame, after the clock's first move, so 60 frames give
        // 59/60 = 0.983 s of play. The tolerance is a little over one frame.
        EXPECT_NEAR(e.source->time(), 59.0f / 60.0f, 0.02f);
    }
    // Music and ambience have sources of their own, so the first effect slot is still free.
    manager->PlaySound(SoundType::Button);
    EXPECT_EQ(manager->soundEffectAudioSourceSlots[0].audioState, AudioState::Playing);
    EXPECT_EQ(manager->soundEffectAudioSourceSlots[0].audioSource->outputAudioMixerGroup(),
              audio.mixer().FindGroup("SFX"));
    manager->SetMusicVolume(0.5f);
    float db = 0.0f;
    ASSERT_TRUE(audio.mixer().GetFloat("MusicVolume", db));
    // Half level is 20 * log10(0.5) = -6.0206 dB.
    EXPECT_NEAR(db, -6.0206f, 1e-3);
}

}  // namespace
}  // namespace game
