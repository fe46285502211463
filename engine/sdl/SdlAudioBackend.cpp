#include "engine/sdl/SdlAudioBackend.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// How far ahead of the speaker the main thread keeps the queue: enough that a frame twice as long as the
// longest recent one never runs the device dry, within bounds that keep a click's delay unnoticeable.
constexpr double kMinAheadSeconds = 0.04;
constexpr double kMaxAheadSeconds = 0.2;
constexpr double kMarginSeconds = 0.02;
constexpr int kBlockFrames = 1024;
}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::Open(const AudioEngine& engine,
                                                    std::function<double()> realSeconds) {
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else {
        SDL_AudioSpec want{};
        want.freq = engine.outputRate();
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 512;
        want.callback = nullptr;  // queue mode
        SDL_AudioSpec have{};
        SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device != 0) {
            SDL_PauseAudioDevice(device, 0);
            return std::unique_ptr<AudioBackend>(new SdlAudioBackend(device, engine.outputRate()));
        }
        why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Warning("Audio: no audio device could be opened (" + why + "); the game runs without sound");
    return std::make_unique<NullAudioBackend>(std::move(realSeconds));
}

SdlAudioBackend::SdlAudioBackend(SDL_AudioDeviceID device, int rate)
    : device_(device), rate_(rate), buffer_(kBlockFrames) {}

SdlAudioBackend::~SdlAudioBackend() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Pump(AudioEngine& engine) {
    Uint64 now = SDL_GetPerformanceCounter();
    if (lastPump_ != 0) {
        double interval =
            static_cast<double>(now - lastPump_) / static_cast<double>(SDL_GetPerformanceFrequency());
        longestInterval_ = std::max(interval, longestInterval_ * 0.98);
    }
    lastPump_ = now;
    double ahead = std::clamp(2.0 * longestInterval_ + kMarginSeconds, kMinAheadSeconds, kMaxAheadSeconds);
    int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(float));
    int missing = static_cast<int>(ahead * rate_) - queued;
    while (missing > 0) {
        int block = std::min(missing, kBlockFrames);
        engine.Render(buffer_.data(), block);
        // Four sounds and the music can add past full scale; clip rather than wrap.
        for (int i = 0; i < block; ++i) buffer_[i] = std::clamp(buffer_[i], -1.0f, 1.0f);
        if (SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(block * sizeof(float))) != 0) return;
        missing -= block;
    }
}

}  // namespace engine
