#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// The group tree and its exposed parameters. A mixer starts with one group, "Master", which every other
// group descends from, so the master level scales everything. A group may expose its volume under a
// parameter name; SetFloat on that name changes the level live, also for sounds already playing.
class AudioMixer {
public:
    // The quietest and loudest levels a group takes; at the floor a group is silent.
    static constexpr float kMinDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioMixerGroup* master() { return groups_.front().get(); }
    // Adds a group under parent (the master when none). Returns the group, owned by the mixer.
    AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    // Exposes a group's volume under a parameter name (one name per parameter; a second call for the same
    // name moves it to the new group).
    void Expose(AudioMixerGroup* group, std::string parameter);
    // The group of that name, or nullptr.
    AudioMixerGroup* FindGroup(std::string_view name) const;

    // Sets an exposed parameter in decibels, clamped into kMinDecibels..kMaxDecibels. False (and nothing
    // changes) when no group exposes that name.
    bool SetFloat(std::string_view parameter, float decibels);
    // Reads an exposed parameter; false when no group exposes that name.
    bool GetFloat(std::string_view parameter, float& decibels) const;

    // Linear gain of a level in decibels; the floor and below give silence.
    static float DecibelsToGain(float decibels);

private:
    struct Exposed {
        std::string parameter;
        AudioMixerGroup* group;
    };
    AudioMixerGroup* FindExposed(std::string_view parameter) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Exposed> exposed_;
};

}  // namespace engine
