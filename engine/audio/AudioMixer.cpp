/*
 * Holds the groups in creation order and maps parameter names onto them, so SetFloat goes from a
 * name to a group's stored level. Levels stay in decibels and DecibelsToGain converts them
 * whenever a gain is computed, so nothing needs refreshing after a change.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer() {
    groups_.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr));
}

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    // Groups sit behind unique_ptr, so pointers handed out earlier stay valid when the vector
    // grows.
    groups_.push_back(std::make_unique<AudioMixerGroup>(std::move(name), parent ? parent : master()));
    return groups_.back().get();
}

void AudioMixer::Expose(AudioMixerGroup* group, std::string parameter) {
    for (Exposed& entry : exposed_) {
        if (entry.parameter == parameter) {
            entry.group = group;
            return;
        }
    }
    exposed_.push_back({std::move(parameter), group});
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : groups_) {
        if (group->name() == name) return group.get();
    }
    return nullptr;
}

AudioMixerGroup* AudioMixer::FindExposed(std::string_view parameter) const {
    for (const Exposed& entry : exposed_) {
        if (entry.parameter == parameter) return entry.group;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = FindExposed(parameter);
    if (!group) return false;
    // NaN would poison every sample of the group; treat it as the floor.
    if (std::isnan(decibels)) decibels = kMinDecibels;
    // std::clamp would pass NaN through, so the check above must come first.
    group->SetVolumeDecibels(std::clamp(decibels, kMinDecibels, kMaxDecibels));
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    AudioMixerGroup* group = FindExposed(parameter);
    if (!group) return false;
    decibels = group->volumeDecibels();
    return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
    if (decibels <= kMinDecibels) return 0.0f;
    // 20 dB gives 10 and -20 dB gives 0.1; the early return turns the 0.0001 of -80 dB into true
    // silence.
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
