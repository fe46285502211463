#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int rate)
    : name_(std::move(name)), samples_(std::move(samples)), rate_(rate) {}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples,
                                                        int rate) {
    if (rate <= 0) return nullptr;
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(samples), rate));
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<const AudioClip> {
        if (error) *error = "Cannot load sound \"" + path + "\": " + why;
        return nullptr;
    };
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return fail(SDL_GetError());
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(file, 1, &spec, &buffer, &bytes)) return fail(SDL_GetError());
    if (spec.freq <= 0 || spec.channels == 0) {
        SDL_FreeWAV(buffer);
        return fail("no sample rate or channels");
    }
    // Let SDL turn any format into float mono at the file's own rate; resampling is the mixer's job.
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, spec.freq);
    if (built < 0) {
        SDL_FreeWAV(buffer);
        return fail(SDL_GetError());
    }
    std::vector<Uint8> work(static_cast<size_t>(bytes) *
                            static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(work.data(), buffer, bytes);
    SDL_FreeWAV(buffer);
    int converted = static_cast<int>(bytes);
    if (built == 1) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) return fail(SDL_GetError());
        converted = cvt.len_cvt;
    }
    std::vector<float> samples(static_cast<size_t>(converted) / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    std::string name = path;
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(samples), spec.freq));
}

}  // namespace engine
