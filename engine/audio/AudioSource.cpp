/*
 * Resamples a clip by linear interpolation and adds it into a shared output buffer. Play takes
 * hold of the sound and sets the state; after that Mix, called block by block, moves position_ on
 * and ramps the gain from renderedGain_ to the current target. Play, Pause, Stop and SetClip first
 * call BeginTail, which copies what was sounding into tail_, and Mix fades that copy out alongside
 * whatever plays next. BeginTail has to come before Halt or a change of clip, since both wipe the
 * state it copies.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioStream.h"

namespace engine {

namespace {

// A change of gain is spread over this many output frames (1.3 ms at 48 kHz): fast enough to keep the
// attack of a clink, slow enough not to click.
constexpr int kRampFrames = 64;
// A cut sound fades out over this many frames.
constexpr int kTailFrames = 256;

// A clip's frames in memory, or through its stream; both read frame i for 0 <= i < count.
struct MemoryFrames {
    const float* data;
    float operator()(int i) const { return data[i]; }
};
struct StreamFrames {
    AudioStream* stream;
    float operator()(int i) const { return stream->At(i); }
};

// Linear interpolation of a clip at a fractional frame; past the end reads the start when looping.
template <class Frames>
inline float SampleAt(const Frames& read, int count, double position, bool loop) {
    // Position 2.25 gives index 2 and frac 0.25: three quarters of frame 2 plus one quarter of
    // frame 3. Nothing here checks the range, so callers keep 0 <= position < count.
    int index = static_cast<int>(position);
    float frac = static_cast<float>(position - index);
    float a = read(index);
    int next = index + 1;
    float b = next < count ? read(next) : (loop ? read(0) : 0.0f);
    return a + (b - a) * frac;
}

}  // namespace

AudioSource::AudioSource() : AudioSource(AudioEngine::Current()) {}

AudioSource::AudioSource(AudioEngine* engine) : engine_(engine) {
    if (engine_) engine_->Register(this);
}

AudioSource::~AudioSource() {
    if (engine_) engine_->Unregister(this);
}

void AudioSource::Start() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // The tail copies clip_, samples_ and stream_, so it is taken while they still belong to the
    // old clip.
    BeginTail();
    clip_ = std::move(clip);
    Halt();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, -3.0f, 3.0f);
}

float AudioSource::time() const {
    if (!clip_) return 0.0f;
    return static_cast<float>(position_ / clip_->frequency());
}

void AudioSource::SetTime(float seconds) {
    if (!clip_ || clip_->samplesCount() == 0) return;
    double frames = static_cast<double>(seconds) * clip_->frequency();
    // The limit is the last frame because the mix loop reads at position_ before testing it: 5 s
    // into a 44100-frame clip at 44100 Hz lands on frame 44099.
    position_ = std::clamp(frames, 0.0, static_cast<double>(clip_->samplesCount() - 1));
}

bool AudioSource::Hold() {
    if (clip_->samplesCount() == 0) return false;
    if (clip_->streamed()) return true;
    if (!samples_) samples_ = clip_->Decoded();
    if (!samples_) return false;
    // Runs even when the samples were already held, so a replay also counts as recent use.
    if (engine_) engine_->decodedClips().Keep(samples_);
    return true;
}

void AudioSource::Halt() {
    state_ = State::Stopped;
    position_ = 0.0;
    samples_.reset();
    stream_.reset();
}

void AudioSource::Play() {
    // Hold comes before the cut, so a Play that fails leaves the state and position as they were.
    if (!clip_ || !Hold()) return;
    BeginTail();
    position_ = pitch_ < 0.0f ? clip_->samplesCount() - 1 : 0.0;
    state_ = State::Playing;
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    // position_ stays here while the tail runs on from its own copy, so the faded stretch is heard
    // again after UnPause. BeginTail also zeroes renderedGain_, which makes the resumed sound ramp
    // up from silence.
    BeginTail();
    state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void AudioSource::Stop() {
    BeginTail();
    Halt();
}

float AudioSource::TargetGain() const {
    if (mute_) return 0.0f;
    return volume_ * (group_ ? group_->ChainGain() : 1.0f);
}

void AudioSource::BeginTail() {
    // Only an audible, playing sound leaves a tail; a new cut replaces an old tail.
    if (state_ != State::Playing || !clip_ || renderedGain_ <= 0.0f) {
        // An earlier tail is left running, so Stop shortly after Pause does not break off the fade
        // that Pause began.
        renderedGain_ = 0.0f;
        return;
    }
    tail_.clip = clip_;
    tail_.samples = samples_;
    tail_.stream = stream_;
    tail_.position = position_;
    tail_.pitch = pitch_;
    tail_.gain = renderedGain_;
    tail_.framesLeft = kTailFrames;
    renderedGain_ = 0.0f;
}

void AudioSource::MixTail(float* out, int frames, int outputRate) {
    if (tail_.samples) {
        const int count = static_cast<int>(tail_.samples->size());
        MixTailFrames(MemoryFrames{tail_.samples->data()}, count, out, frames, outputRate);
    } else if (tail_.stream) {
        MixTailFrames(StreamFrames{tail_.stream.get()}, tail_.clip->samplesCount(), out, frames, outputRate);
    } else {
        tail_ = Tail{};
    }
}

template <class Frames>
void AudioSource::MixTailFrames(const Frames& read, int count, float* out, int frames, int outputRate) {
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 and 48000 Hz output gives 0.91875.
    const double step = static_cast<double>(tail_.pitch) * tail_.clip->frequency() / outputRate;
    int n = std::min(frames, tail_.framesLeft);
    for (int i = 0; i < n; ++i) {
        if (tail_.position < 0.0 || tail_.position >= count) break;
        // framesLeft carries over between blocks, so the fade falls evenly from 1 through 128/256
        // to 1/256 whatever the block size.
        float fade = static_cast<float>(tail_.framesLeft - i) / kTailFrames;
        out[i] += SampleAt(read, count, tail_.position, false) * tail_.gain * fade;
        tail_.position += step;
    }
    tail_.framesLeft -= n;
    if (tail_.framesLeft <= 0 || tail_.position < 0.0 || tail_.position >= count) tail_ = Tail{};
}

void AudioSource::Mix(float* out, int frames, int outputRate) {
    // Comes before the state test because a stopped or paused source may still have a tail to
    // finish.
    if (tail_.clip) MixTail(out, frames, outputRate);
    if (state_ != State::Playing || !clip_) return;
    if (samples_) {
        const int count = static_cast<int>(samples_->size());
        MixFrames(MemoryFrames{samples_->data()}, count, out, frames, outputRate);
        return;
    }
    if (!stream_) stream_ = clip_->OpenStream();
    if (!stream_) {
        Halt();
        return;
    }
    MixFrames(StreamFrames{stream_.get()}, clip_->samplesCount(), out, frames, outputRate);
}

template <class Frames>
void AudioSource::MixFrames(const Frames& read, int count, float* out, int frames, int outputRate) {
    // An empty clip has no frame to read, and wrapping by a length of 0 would give NaN.
    if (count == 0) {
        Halt();
        return;
    }
    const double length = count;
    const double step = static_cast<double>(pitch_) * clip_->frequency() / outputRate;
    const float target = TargetGain();
    const float start = renderedGain_;
    // A block shorter than the ramp squeezes the ramp into itself, so the last frame has reached
    // the target and renderedGain_ can be set to it below.
    const int ramp = std::min(frames, kRampFrames);
    double position = position_;
    for (int i = 0; i < frames; ++i) {
        // From 0 to 1 over 64 frames, the first frame gets 1/64 and the 64th exactly 1.
        float gain = i < ramp ? start + (target - start) * static_cast<float>(i + 1) / ramp : target;
        out[i] += SampleAt(read, count, position, loop_) * gain;
        position += step;
        if (position >= length || position < 0.0) {
            if (!loop_) {
                // A finished sound is stopped at time 0, ready to play again.
                Halt();
                renderedGain_ = 0.0f;
                return;
            }
            // In a 100-frame loop 100.5 wraps to 0.5. fmod keeps the sign, so -0.5 stays -0.5 and
            // the next line makes it 99.5.
            position = std::fmod(position, length);
            if (position < 0.0) position += length;
        }
    }
    position_ = position;
    renderedGain_ = target;
}

}  // namespace engine
