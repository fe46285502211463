#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/DecodedClipCache.h"

namespace engine {

class AudioSource;
class World;

// The sound system: the mixer's group tree, every live source, the decoded clips kept for the next play,
// and the backend that takes the mixed output. Exactly one engine is current at a time (the newest); sources
// made without an explicit engine join the current one. Main thread only; the SDL device is fed from the main
// thread too, so no state is shared with the audio thread.
class AudioEngine {
public:
    static constexpr int kDefaultOutputRate = 48000;

    explicit AudioEngine(int outputRate = kDefaultOutputRate);
    // Detaches every source still alive (they keep their settings and stop advancing).
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // The current engine, or nullptr when none exists.
    static AudioEngine* Current();

    AudioMixer& mixer() { return mixer_; }
    // The samples of the clips its sources played last, kept within a byte budget.
    DecodedClipCache& decodedClips() { return decodedClips_; }
    int outputRate() const { return outputRate_; }

    // Replaces the backend; none means nothing advances until one is set.
    void SetBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }
    AudioBackend* backend() const { return backend_.get(); }

    // Pumps once a frame in the world's event phase, before anything of that frame can start a sound, so
    // a sound started in a frame first advances by the real time up to the next frame. The hook goes when
    // this engine does, provided the world is still current then.
    void AttachTo(World& world);
    // Lets the backend render what is due.
    void Pump();
    // Mixes every source into out (overwritten) for the next frames, advancing their playback.
    void Render(float* out, int frames);

private:
    friend class AudioSource;
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);

    int outputRate_;
    AudioMixer mixer_;
    DecodedClipCache decodedClips_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    AudioEngine* previous_;
    World* world_ = nullptr;
    uint64_t hook_ = 0;
};

}  // namespace engine
