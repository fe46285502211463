#include "engine/audio/AudioClip.h"

#include <optional>

#include "engine/audio/WavDecoder.h"
#include "engine/platform/Files.h"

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
    const std::optional<std::vector<uint8_t>> bytes = Files::ReadBytes(path);
    if (!bytes) return fail("the file cannot be read");
    WavDecoder::Result decoded = WavDecoder::Decode(*bytes);
    if (!decoded.error.empty()) return fail(decoded.error);
    // Resampling to the output rate is the mixer's job.
    return std::shared_ptr<const AudioClip>(new AudioClip(path, std::move(decoded.samples), decoded.rate));
}

}  // namespace engine
