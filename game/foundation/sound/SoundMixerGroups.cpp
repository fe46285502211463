/*
 * Creates the mixer groups and exposes their levels under the same constants that SoundManager's
 * volume setters use, so the names cannot drift apart.
 */
#include "game/foundation/sound/SoundMixerGroups.h"

#include "engine/audio/AudioMixer.h"
#include "game/foundation/sound/SoundManager.h"

namespace game {

SoundMixerGroups SoundMixerGroups::Build(engine::AudioMixer& mixer) {
    SoundMixerGroups groups;
    // The master comes with the mixer, so it is fetched and not added.
    groups.master = mixer.master();
    groups.music = mixer.AddGroup("Music");
    groups.sfx = mixer.AddGroup("SFX");
    groups.ambient = mixer.AddGroup("Ambient");
    mixer.Expose(groups.master, SoundManager::MIXER_MASTER_VOLUME);
    mixer.Expose(groups.music, SoundManager::MIXER_MUSIC_VOLUME);
    mixer.Expose(groups.sfx, SoundManager::MIXER_SFX_VOLUME);
    mixer.Expose(groups.ambient, SoundManager::MIXER_AMBIENT_VOLUME);
    return groups;
}

}  // namespace game
