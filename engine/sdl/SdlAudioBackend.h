#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioEngine;

// Plays the mix on an SDL audio device. The main thread renders a little ahead into SDL's queue every
// frame (two frame intervals and a margin, at least 40 ms), so the audio thread only copies queued samples
// and no game state crosses threads. Owns the device and closes it when destroyed.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default device at the engine's rate (mono float; SDL converts for the hardware). When no
    // device opens (no sound card, CI) logs one warning and returns a NullAudioBackend on realSeconds
    // instead, so the game runs silent rather than failing.
    static std::unique_ptr<AudioBackend> Open(const AudioEngine& engine, std::function<double()> realSeconds);
    ~SdlAudioBackend() override;

    void Pump(AudioEngine& engine) override;
    const char* name() const override { return "sdl"; }

private:
    SdlAudioBackend(SDL_AudioDeviceID device, int rate);

    SDL_AudioDeviceID device_;
    int rate_;
    Uint64 lastPump_ = 0;
    double longestInterval_ = 0.0;  // the longest recent gap between pumps, decaying slowly
    std::vector<float> buffer_;
};

}  // namespace engine
