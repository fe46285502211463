#pragma once

#include "engine/core/TimerHandle.h"
#include "engine/tween/Tween.h"
#include "game/foundation/sound/AudioState.h"
#include "game/foundation/types/SoundType.h"

namespace engine {
class AudioSource;
}

namespace game {

// One effect channel of the sound manager: an authored audio source, what it plays and how far it is.
// The manager owns the slots; the source belongs to the scene.
struct AudioSourceSlot {
    AudioState audioState = AudioState::Waiting;
    engine::AudioSource* audioSource = nullptr;
    SoundType audioSourceSoundType = SoundType::NoAudio;
    engine::Tween fadeOutTween;       // the running fade-out, if any
    engine::TimerHandle finishTimer;  // frees the slot when the clip has played out
};

}  // namespace game
