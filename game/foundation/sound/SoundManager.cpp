/*
 * Turns a request to play into a clip running on one slot and sees that the slot is given back.
 * PlaySound checks the slot and the bank entry, StartSound loads the source and arms a real-time
 * timer, and Finish frees the slot when that timer fires. Stopping, fading and pausing work on the
 * same per-slot state, sound type, timer and tween, so these have to change together. Timers and
 * fades remember a slot by index, which must stay valid while one is pending. Mixer levels and
 * music do not touch the slots.
 */
#include "game/foundation/sound/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Timers.h"
#include "engine/platform/Text.h"

namespace game {

namespace {
constexpr size_t kDefaultSlots = 4;
// Floor that keeps log10 finite: 0.0001 gives -80 dB, while 0 would give minus infinity.
constexpr float kQuietestLevel = 0.0001f;
}  // namespace

SoundManager::SoundManager() : soundEffectAudioSourceSlots(kDefaultSlots) {}

// ---------------------------------------------------------------------------------------------- playing

void SoundManager::PlaySound(SoundType soundType, AudioSourceSlot* slot) {
    // A slot passed in is not tested for being idle: StartSound replaces whatever it is playing.
    if (slot == nullptr) slot = FindIdleSlot();
    if (slot == nullptr) {
        engine::Log::Info("No empty audio source found for SFX");
        return;
    }
    // The finish routine and the fade find their slot by index, so only this manager's slots will do.
    if (!Owns(*slot)) {
        engine::Log::Warning(
            engine::Format("SoundManager: {0} was given a slot that is not one of its own", soundType));
        return;
    }
    // A database shorter than the enumeration has no entry for the later types: that is "no clips".
    const SoundBank::Entry* entry = soundDatabaseScriptableObject.Find(soundType);
    if (entry == nullptr || entry->audioClips.empty()) {
        engine::Log::Warning(engine::Format("No audio clips found for SFX, Sound Type: {0}", soundType));
        return;
    }
    // FindIdleSlot skips slots without a source, so this concerns only a slot chosen by the
    // caller.
    if (slot->audioSource == nullptr) {
        engine::Log::Warning(engine::Format("SoundManager: slot {0} has no audio source; {1} not played",
                                            static_cast<int64_t>(IndexOf(*slot)), soundType));
        return;
    }
    StartSound(soundType, *slot, *entry);
}

void SoundManager::PlaySound(SoundType soundType, int channelSlotIndex) {
    engine::Log::Info(engine::Format("PlaySound: {0}", soundType));
    int count = static_cast<int>(soundEffectAudioSourceSlots.size());
    // Compared as signed int, so that -1 is rejected here instead of becoming a huge size_t below.
    if (channelSlotIndex < 0 || channelSlotIndex >= count) {
        engine::Log::Warning(engine::Format("Only {0} audio slots/channels exist, you can't use index: {1}",
                                            count, channelSlotIndex));
        return;
    }
    AudioSourceSlot& slot = soundEffectAudioSourceSlots[static_cast<size_t>(channelSlotIndex)];
    // The cut comes before the clip lookup, so a type without clips still silences this slot.
    ForceStop(slot);
    PlaySound(soundType, &slot);
}

AudioSourceSlot* SoundManager::FindIdleSlot() {
    for (AudioSourceSlot& slot : soundEffectAudioSourceSlots) {
        // A paused slot is silent too; the Waiting test is what keeps it reserved for
        // ResumeAllSFX.
        if (slot.audioSource != nullptr && !slot.audioSource->isPlaying() &&
            slot.audioState == AudioState::Waiting) {
            return &slot;
        }
    }
    return nullptr;
}

void SoundManager::StartSound(SoundType soundType, AudioSourceSlot& slot, const SoundBank::Entry& entry) {
    // The caller has ruled out an empty list. The index is used unchecked below, so the upper
    // bound has to be exclusive: three clips give 0, 1 or 2.
    int index = engine::Random::Range(0, static_cast<int>(entry.audioClips.size()));
    float pitch = entry.pitchStart;
    if (entry.randomPitch) {
        // The two ends may be authored in either order: 1.2 and 0.9 still give a range of 0.9 to
        // 1.2.
        pitch = engine::Random::Range(std::min(entry.pitchStart, entry.pitchEnd),
                                      std::max(entry.pitchStart, entry.pitchEnd));
    }
    // A pitch of 0 or below would never finish, so the slot would be lost for good.
    if (!(pitch > 0.0f)) {
        // The negated test also brings NaN here, which a plain "pitch <= 0" would let through.
        engine::Log::Warning(
            engine::Format("SoundManager: pitch {0} of {1} is not above 0; playing at pitch 1",
                           engine::Fmt::Float(pitch), soundType));
        pitch = 1.0f;
    }
    // Whatever ran on this slot before (a fade, a finish routine) must not reach the new sound.
    if (slot.fadeOutTween.IsActive()) slot.fadeOutTween.Kill();
    slot.fadeOutTween = engine::Tween();
    StopFinishTimer(slot);

    slot.audioSourceSoundType = soundType;
    slot.audioState = AudioState::Playing;
    engine::AudioSource& source = *slot.audioSource;
    source.SetClip(entry.audioClips[static_cast<size_t>(index)]);
    // Written on every start because a sound cut off in mid-fade can leave the source quiet.
    source.SetVolume(entry.volume);
    source.SetOutputAudioMixerGroup(entry.mixer);
    source.SetPitch(pitch);
    source.Play();
    // Comes last, since the wait is worked out from the clip and pitch just set.
    StartFinishTimer(slot);
}

// --------------------------------------------------------------------------------------------- stopping

void SoundManager::StopSound(SoundType soundType, bool fadeOut) {
    for (AudioSourceSlot& slot : soundEffectAudioSourceSlots) {
        // Release resets the type to NoAudio, so a slot whose sound has ended no longer matches.
        if (slot.audioSourceSoundType != soundType) continue;
        if (!fadeOut) {
            ForceStop(slot);
        } else if (slot.audioState == AudioState::Playing) {
            // Only Playing slots get here, so a second call does not restart a fade under way, and
            // paused slots keep their sound. Without fadeOut, both are stopped.
            FadeOut(slot);
        }
    }
}

void SoundManager::StopAllSounds() {
    for (AudioSourceSlot& slot : soundEffectAudioSourceSlots) {
        if (slot.audioSource != nullptr) {
            slot.audioSource->Pause();
            slot.audioSource->SetClip(nullptr);
        }
        Release(slot);
    }
}

void SoundManager::PauseAllSFX() {
    for (AudioSourceSlot& slot : soundEffectAudioSourceSlots) {
        if (slot.audioState != AudioState::Playing && slot.audioState != AudioState::PlayingFadeIn) continue;
        if (slot.audioSource != nullptr) slot.audioSource->Pause();
        // The timer counts real time and would otherwise free the slot during the pause, leaving
        // nothing to resume.
        StopFinishTimer(slot);
        slot.audioState = AudioState::Paused;
    }
}

void SoundManager::ResumeAllSFX() {
    for (AudioSourceSlot& slot : soundEffectAudioSourceSlots) {
        if (slot.audioState != AudioState::Paused) continue;
        if (slot.audioSource != nullptr) slot.audioSource->UnPause();
        slot.audioState = AudioState::Playing;
        // The old timer is gone, so a new one is set for what is left of the clip.
        StartFinishTimer(slot);
    }
}

void SoundManager::ForceStop(AudioSourceSlot& slot) {
    if (slot.audioSource != nullptr) {
        slot.audioSource->Pause();
        slot.audioSource->SetClip(nullptr);
        // A completed fade ends at volume 0, so the source is put back to full here.
        slot.audioSource->SetVolume(1.0f);
    }
    Release(slot);
}

void SoundManager::Release(AudioSourceSlot& slot) {
    slot.audioState = AudioState::Waiting;
    slot.audioSourceSoundType = SoundType::NoAudio;
    StopFinishTimer(slot);
    // A fade left running would force-stop whatever this slot plays by the time it completes.
    if (slot.fadeOutTween.IsActive()) slot.fadeOutTween.Kill();
    slot.fadeOutTween = engine::Tween();
}

void SoundManager::FadeOut(AudioSourceSlot& slot) {
    // The new state takes the slot out of PauseAllSFX. The finish timer keeps running: if the clip
    // has less than 0.6 s left, Finish comes first and its Release kills the fade.
    slot.audioState = AudioState::PlayingFadeOut;
    engine::AudioSource* source = slot.audioSource;
    // The callback keeps the index because a reference would dangle if the vector reallocated.
    size_t index = IndexOf(slot);
    slot.fadeOutTween = engine::Tween::Float(*this, 1.0f, 0.0f, kFadeOutSeconds, [source](float volume) {
                            if (source != nullptr) source->SetVolume(volume);
                        }).OnComplete([this, index] { ForceStop(soundEffectAudioSourceSlots[index]); });
}

// --------------------------------------------------------------------------------------- finish timer

void SoundManager::StartFinishTimer(AudioSourceSlot& slot) {
    StopFinishTimer(slot);
    engine::AudioSource* source = slot.audioSource;
    // Without a clip, or going nowhere, there is no end to wait for: the slot stays busy until stopped.
    if (source == nullptr || source->clip() == nullptr || !(source->pitch() > 0.0f)) return;
    // Seconds of clip left, divided by pitch because a higher pitch plays faster: a 3 s clip at 1
    // s with pitch 2 needs (3 - 1) / 2 = 1 s.
    const float wait = (source->clip()->length() - source->time()) / source->pitch();
    const size_t index = IndexOf(slot);
    slot.finishTimer = engine::Timers::Invoke(
        wait, [this, index] { Finish(index); }, engine::TimeKind::Real, &gameObject());
}

void SoundManager::StopFinishTimer(AudioSourceSlot& slot) {
    // Also reached with no timer pending, as when StartFinishTimer follows StartSound's own stop,
    // so cancelling an empty handle has to be harmless.
    slot.finishTimer.Cancel();
    slot.finishTimer = engine::TimerHandle();
}

void SoundManager::Finish(size_t slotIndex) {
    AudioSourceSlot& slot = soundEffectAudioSourceSlots[slotIndex];
    // This timer has just fired; dropping its handle first leaves Release nothing to cancel.
    slot.finishTimer = engine::TimerHandle();
    Release(slot);
    if (slot.audioSource != nullptr) {
        slot.audioSource->Pause();
        slot.audioSource->SetClip(nullptr);
    }
}

bool SoundManager::Owns(const AudioSourceSlot& slot) const {
    const AudioSourceSlot* first = soundEffectAudioSourceSlots.data();
    // An address test, so a copy of a slot is refused even if its contents are equal.
    return &slot >= first && &slot < first + soundEffectAudioSourceSlots.size();
}

size_t SoundManager::IndexOf(const AudioSourceSlot& slot) const {
    // Meaningful only for a slot inside the vector; PlaySound checks Owns before this is used.
    return static_cast<size_t>(&slot - soundEffectAudioSourceSlots.data());
}

// ------------------------------------------------------------------------------------ levels and music

void SoundManager::SetVolume(float level, std::string_view parameter) {
    // NaN counts as the quietest level rather than reaching the mixer.
    level = level >= kQuietestLevel ? std::min(level, 1.0f) : kQuietestLevel;
    // A level of 1 gives 0 dB and 0.5 about -6 dB.
    if (audioMixer != nullptr) audioMixer->SetFloat(parameter, 20.0f * std::log10(level));
}

void SoundManager::ToggleMusicOnOrOff() {
    if (musicAudioSource != nullptr) musicAudioSource->SetMute(!musicAudioSource->mute());
}

void SoundManager::PlayMusic(MusicType musicType) {
    // Keeps a repeated request from starting the running track over.
    if (musicType == currentMusic) return;
    if (musicAudioSource == nullptr) return;
    if (musicType == MusicType::Music1) {
        musicAudioSource->SetClip(ambientAudioClip);
        currentMusic = MusicType::Music1;
    }
    if (musicAudioSource->clip() != nullptr) musicAudioSource->Play();
}

}  // namespace game
