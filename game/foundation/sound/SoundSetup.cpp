/*
 * Assembles the sound objects of the scene and wires them into one SoundManager. The mixer groups
 * come first, because the looping sources and the sound bank depend on them. Clip problems are
 * collected in errors while building goes on, so a manager is returned even then.
 */
#include "game/foundation/sound/SoundSetup.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/foundation/sound/SoundBank.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/sound/SoundMixerGroups.h"

namespace game {

namespace {

engine::AudioSource* LoopingSource(engine::Object& parent, const char* name, const char* clipId,
                                   engine::AudioMixerGroup* group, std::vector<std::string>& errors,
                                   const std::string& soundsFolder) {
    auto* source = engine::Object::Create(name, &parent)->AddComponent<engine::AudioSource>();
    std::string error;
    source->SetClip(SoundBank::LoadClip(clipId, soundsFolder, &error, /*streamed=*/true));
    // The source stays in place without a clip, so the manager's pointer is still set.
    if (source->clip() == nullptr) errors.push_back(error);
    source->SetLoop(true);
    // This is what starts the music: PlayMusic returns at once for Music1, the manager's initial
    // value.
    source->SetPlayOnAwake(true);
    source->SetOutputAudioMixerGroup(group);
    return source;
}

}  // namespace

SoundManager* SoundSetup::Build(engine::Object& parent, engine::AudioMixer& mixer,
                                const SoundDatabaseScriptableObject& database,
                                std::vector<std::string>& errors, const std::string& soundsFolder) {
    SoundMixerGroups groups = SoundMixerGroups::Build(mixer);
    engine::Object* root = engine::Object::Create("SoundManager", &parent);
    auto* manager = root->AddComponent<SoundManager>();
    // The count comes from the manager's constructor; its four slots become "SFX Slot 0" to "SFX
    // Slot 3".
    for (size_t i = 0; i < manager->soundEffectAudioSourceSlots.size(); ++i) {
        std::string name = "SFX Slot " + std::to_string(i);
        manager->soundEffectAudioSourceSlots[i].audioSource =
            engine::Object::Create(name, root)->AddComponent<engine::AudioSource>();
    }
    manager->musicAudioSource = LoopingSource(*root, "Music", kMusicClip, groups.music, errors, soundsFolder);
    manager->ambientAudioSource =
        LoopingSource(*root, "Ambience", kAmbienceClip, groups.ambient, errors, soundsFolder);
    // Entries carry a mixer group, so the bank is loaded after the groups exist.
    manager->soundDatabaseScriptableObject = SoundBank::Load(database, mixer, errors, soundsFolder);
    manager->audioMixer = &mixer;
    return manager;
}

}  // namespace game
