#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioEngine;
class AudioMixerGroup;
class AudioStream;

// One voice, attached to an object: plays a clip at a volume and pitch into a mixer group. The mixer
// advances its playback time as it renders, so time() is where the sound really is, and a pitch of 2 plays
// twice as fast. A source registers with the audio engine current when it is made and leaves it when
// destroyed; without an engine it keeps its settings but never advances. Disabling it stops it. From Play
// until it stops it holds its clip's decoded samples or its own stream of the clip, so nothing it reads
// is let go of under it. Main thread only.
class AudioSource : public Component {
public:
    AudioSource();
    explicit AudioSource(AudioEngine* engine);
    ~AudioSource() override;

    // Set by the scene: play from the start once the scene has been built (at Start).
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    void Start() override;
    void OnDisable() override;

    // Replaces the clip (none clears it). Playback stops and time returns to 0.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const AudioClip* clip() const { return clip_.get(); }

    float volume() const { return volume_; }
    // Clamped into 0..1.
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    // Clamped into -3..3; a negative pitch plays backwards, 0 holds the sound where it is.
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // A muted source keeps playing (its time advances) but is not heard.
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    // The group whose level applies; none means straight to the master.
    AudioMixerGroup* outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { group_ = group; }

    // Playback position in seconds of the clip; 0 without a clip.
    float time() const;
    // Moves the position, clamped into the clip.
    void SetTime(float seconds);

    // True while playing and not paused.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }

    // Plays from the start (the end for a negative pitch). Without a clip nothing happens.
    void Play();
    // Holds the position; only a playing source pauses.
    void Pause();
    // Continues a paused source from where it was.
    void UnPause();
    // Stops and returns time to 0.
    void Stop();

private:
    friend class AudioEngine;
    enum class State { Stopped, Playing, Paused };
    // What was sounding when the source was cut: faded out over a few milliseconds so cuts never click.
    struct Tail {
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<const std::vector<float>> samples;  // a decoded clip's samples, held while fading
        std::shared_ptr<AudioStream> stream;  // a streamed clip's decoder, shared with the source
        double position = 0.0;
        float pitch = 1.0f;
        float gain = 0.0f;
        int framesLeft = 0;
    };

    // Adds this source's next frames into out at the output rate, advancing its position.
    void Mix(float* out, int frames, int outputRate);
    void MixTail(float* out, int frames, int outputRate);
    // The two loops over a clip's frames, read from memory or through a stream.
    template <class Frames>
    void MixTailFrames(const Frames& read, int count, float* out, int frames, int outputRate);
    template <class Frames>
    void MixFrames(const Frames& read, int count, float* out, int frames, int outputRate);
    // Takes hold of the clip's decoded samples (a streamed clip opens its stream on its first mix); false
    // when it has nothing to play.
    bool Hold();
    // Stopped at time 0, letting go of the samples or stream (a tail keeps its own).
    void Halt();
    void BeginTail();
    float TargetGain() const;
    void Detach() { engine_ = nullptr; }

    AudioEngine* engine_ = nullptr;
    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<const std::vector<float>> samples_;  // held from Play until stopped
    std::shared_ptr<AudioStream> stream_;                // opened on the first mix of a streamed clip
    AudioMixerGroup* group_ = nullptr;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    State state_ = State::Stopped;
    double position_ = 0.0;      // in clip frames
    float renderedGain_ = 0.0f;  // the gain the last mixed frame had, ramped from on the next block
    Tail tail_;
};

}  // namespace engine
