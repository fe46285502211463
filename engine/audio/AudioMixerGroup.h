#pragma once

#include <string>

namespace engine {

// One bus of the mixer: a volume in decibels applied to every source that outputs to it and, through the
// parent chain, to everything below it. Groups are made and owned by their AudioMixer and live as long as it.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, AudioMixerGroup* parent) : name_(std::move(name)), parent_(parent) {}

    const std::string& name() const { return name_; }
    AudioMixerGroup* parent() const { return parent_; }
    float volumeDecibels() const { return volumeDb_; }
    void SetVolumeDecibels(float db) { volumeDb_ = db; }

    // The linear gain of this group times that of every parent: what a source on it is scaled by.
    float ChainGain() const;

private:
    std::string name_;
    AudioMixerGroup* parent_;
    float volumeDb_ = 0.0f;
};

}  // namespace engine
