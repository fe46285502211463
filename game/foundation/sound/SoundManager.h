#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/foundation/runtime/Singleton.h"
#include "game/foundation/sound/AudioSourceSlot.h"
#include "game/foundation/sound/SoundBank.h"
#include "game/foundation/types/AmbientType.h"
#include "game/foundation/types/MusicType.h"
#include "game/foundation/types/SoundType.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace game {

// Plays the game's sound effects on a few fixed slots: a free slot takes the sound, a random clip of its
// type and a fixed or random pitch, and is freed in real time when the clip has played out. Stops sounds
// at once or with a short fade, pauses and resumes them all, mutes the music and sets the mixer's four
// levels in decibels. The slots, the music and ambient sources, the sound bank and the mixer are set by
// the scene; no source is created at run time. Main thread only.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr const char* MIXER_MUSIC_VOLUME = "MusicVolume";
    static constexpr const char* MIXER_SFX_VOLUME = "SFXVolume";
    static constexpr const char* MIXER_AMBIENT_VOLUME = "AmbientVolume";
    static constexpr const char* MIXER_MASTER_VOLUME = "MasterVolume";
    // How long a fading stop takes, in seconds.
    static constexpr float kFadeOutSeconds = 0.6f;

    SoundManager();

    // Plays a sound on the given slot (one of soundEffectAudioSourceSlots), or on the first idle one when
    // none is given. Logs and drops the sound when every slot is busy or the type has no clips.
    void PlaySound(SoundType soundType, AudioSourceSlot* slot = nullptr);
    // Plays a sound on one fixed slot, cutting whatever plays there; an index outside the slots is logged
    // and plays nothing.
    void PlaySound(SoundType soundType, int channelSlotIndex);
    // Stops every slot playing that type: at once, or with fadeOut by a 0.6 s fade of the ones playing.
    void StopSound(SoundType soundType, bool fadeOut);
    // Silences every slot and frees it; volumes stay as they are.
    void StopAllSounds();
    // Pauses every playing slot (not the fading ones); ResumeAllSFX continues them.
    void PauseAllSFX();
    void ResumeAllSFX();

    // Sets a mixer level: level clamped into 0.0001..1, written as 20 log10(level) dB.
    void SetVolume(float level, std::string_view parameter);
    void SetMasterVolume(float level) { SetVolume(level, MIXER_MASTER_VOLUME); }
    void SetMusicVolume(float level) { SetVolume(level, MIXER_MUSIC_VOLUME); }
    void SetSFXVolume(float level) { SetVolume(level, MIXER_SFX_VOLUME); }
    void SetAmbientVolume(float level) { SetVolume(level, MIXER_AMBIENT_VOLUME); }

    // Flips the mute of the music source.
    void ToggleMusicOnOrOff();
    // Puts a track on the music source and plays it from the start; nothing when it is already current.
    void PlayMusic(MusicType musicType);

    // Authored settings (set by the scene before the first frame).
    std::vector<AudioSourceSlot> soundEffectAudioSourceSlots;
    engine::AudioSource* musicAudioSource = nullptr;
    engine::AudioSource* ambientAudioSource = nullptr;
    SoundBank soundDatabaseScriptableObject;  // the sound database, resolved (SoundBank::Load)
    std::shared_ptr<const engine::AudioClip> ambientAudioClip;
    MusicType currentMusic = MusicType::Music1;
    AmbientType currentAmbientAudio = AmbientType::AmbientStreet;
    engine::AudioMixer* audioMixer = nullptr;

private:
    AudioSourceSlot* FindIdleSlot();
    void StartSound(SoundType soundType, AudioSourceSlot& slot, const SoundBank::Entry& entry);
    void ForceStop(AudioSourceSlot& slot);
    void FadeOut(AudioSourceSlot& slot);
    // Back to idle without touching volume: the state, the finish routine and any fade go.
    void Release(AudioSourceSlot& slot);
    void StartFinishTimer(AudioSourceSlot& slot);
    void StopFinishTimer(AudioSourceSlot& slot);
    void Finish(size_t slotIndex);
    bool Owns(const AudioSourceSlot& slot) const;
    size_t IndexOf(const AudioSourceSlot& slot) const;
};

}  // namespace game
