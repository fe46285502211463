/*
 * Loads sound banks from the clip files in the asset folder and checks what each database entry
 * turns into. One test takes the whole catalogue and expects no errors. The other builds two
 * entries by hand with an unknown group and an unknown clip id, and expects one error for each
 * while the rest still loads. An entry's position is its SoundType value, so the enum and the
 * database order must stay in step.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "game/foundation/catalogue/CatalogueLoader.h"
#include "game/foundation/sound/SoundBank.h"
#include "game/foundation/sound/SoundMixerGroups.h"

namespace game {
namespace {

const std::string kSounds = ZV_ASSET_DIR "/sounds";

TEST(SoundBank, EveryClipOfTheGamesDatabaseLoadsOnItsGroup) {
    CatalogueLoader::Result loaded =
        CatalogueLoader::Load((std::filesystem::path(ZV_ASSET_DIR) / "catalogue"));
    ASSERT_NE(loaded.catalogue, nullptr) << loaded.error;
    engine::AudioMixer mixer;
    // Load is given the mixer and not the groups, so they must exist on it before the entries are
    // resolved.
    SoundMixerGroups groups = SoundMixerGroups::Build(mixer);
    std::vector<std::string> errors;
    SoundBank bank = SoundBank::Load(loaded.catalogue->soundDatabase, mixer, errors, kSounds);
    // The streamed message is evaluated on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(bank.sounds.size(), 55u);
    for (size_t i = 0; i < bank.sounds.size(); ++i) {
        SCOPED_TRACE(i);
        const SoundBank::Entry& entry = bank.sounds[i];
        // Only NoAudio is silent; every clip is the game's format.
        EXPECT_EQ(entry.audioClips.empty(), static_cast<SoundType>(i) == SoundType::NoAudio);
        for (const auto& clip : entry.audioClips) {
            EXPECT_EQ(clip->frequency(), 44100);
            EXPECT_GT(clip->length(), 0.05f);
        }
        EXPECT_EQ(entry.mixer, groups.sfx);
    }
}

TEST(SoundBank, MissingClipsAndGroupsAreNamedAndLeftOut) {
    SoundDatabaseScriptableObject database;
    database.sounds.resize(2);
    database.sounds[0].mixer = "Nowhere";
    database.sounds[0].audioClips = {"sfx/button_1", "sfx/no_such_clip"};
    database.sounds[1].pitchModifierMode = PitchModifierMode::RandomBetween;
    database.sounds[1].pitchStart = 0.9f;
    database.sounds[1].pitchEnd = 1.1f;
    database.sounds[1].audioClips = {"sfx/button_1"};
    engine::AudioMixer mixer;
    std::vector<std::string> errors;
    SoundBank bank = SoundBank::Load(database, mixer, errors, kSounds);

    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("entry 0 (StartGame): no mixer group \"Nowhere\""), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("no_such_clip.wav"), std::string::npos) << errors[1];
    // An unknown group falls back to the master group instead of leaving the entry without one.
    EXPECT_EQ(bank.sounds[0].mixer, mixer.master());
    ASSERT_EQ(bank.sounds[0].audioClips.size(), 1u);
    // The same id is decoded once and shared.
    EXPECT_EQ(bank.sounds[0].audioClips[0], bank.sounds[1].audioClips[0]);
    EXPECT_TRUE(bank.sounds[1].randomPitch);
}

}  // namespace
}  // namespace game
