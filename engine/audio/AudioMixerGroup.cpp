/*
 * Multiplies linear gains from a group up to its root, so one silent ancestor silences the result.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

float AudioMixerGroup::ChainGain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* group = this; group; group = group->parent()) {
        gain *= AudioMixer::DecibelsToGain(group->volumeDecibels());
    }
    return gain;
}

}  // namespace engine
