#include "engine/audio/AudioClip.h"

#include <cstring>
#include <limits>
#include <optional>

#include "engine/audio/AudioStream.h"
#include "engine/audio/OggVorbisFile.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int rate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      rate_(rate),
      frames_(static_cast<int64_t>(samples_.size())) {}

AudioClip::~AudioClip() = default;

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples,
                                                        int rate) {
    if (rate <= 0) return nullptr;
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(samples), rate));
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path, std::string* error,
                                                 Decoding decoding) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<const AudioClip> {
        if (error) *error = "Cannot load sound \"" + path + "\": " + why;
        return nullptr;
    };
    std::optional<std::vector<uint8_t>> bytes = Files::ReadBytes(path);
    if (!bytes) return fail("the file cannot be read");
    if (bytes->size() < 4 || std::memcmp(bytes->data(), "OggS", 4) != 0) {
        WavDecoder::Result decoded = WavDecoder::Decode(*bytes);
        if (!decoded.error.empty()) return fail(decoded.error);
        // Resampling to the output rate is the mixer's job.
        return std::shared_ptr<const AudioClip>(
            new AudioClip(path, std::move(decoded.samples), decoded.rate));
    }
    auto compressed = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
    std::string why;
    const std::unique_ptr<OggVorbisFile> file = OggVorbisFile::Open(*compressed, &why);
    if (!file) return fail(why);
    if (file->frames() > std::numeric_limits<int>::max()) return fail("it is too long");
    std::shared_ptr<AudioClip> clip(new AudioClip(path, {}, file->rate()));
    clip->frames_ = file->frames();
    clip->streamed_ = decoding == Decoding::Streamed;
    clip->compressed_ = std::move(compressed);
    return clip;
}

void AudioClip::DecodeOnFirstUse() const {
    if (streamed_ || !compressed_) return;
    std::string why;
    std::unique_ptr<OggVorbisFile> file = OggVorbisFile::Open(*compressed_, &why);
    if (file) {
        samples_.resize(static_cast<size_t>(frames_));
        const int read = file->Read(samples_);
        if (read < 0)
            why = "its data is damaged";
        else if (read < frames_)
            why = "it ends before its stated length";
    }
    compressed_.reset();
    if (why.empty()) return;
    Log::Warning("Cannot decode sound \"" + name_ + "\": " + why + "; it plays nothing");
    samples_.clear();
    samples_.shrink_to_fit();
    frames_ = 0;
}

int AudioClip::samplesCount() const {
    DecodeOnFirstUse();
    return static_cast<int>(frames_);
}

const float* AudioClip::data() const {
    DecodeOnFirstUse();
    return streamed_ ? nullptr : samples_.data();
}

std::shared_ptr<AudioStream> AudioClip::OpenStream() const {
    if (!streamed_) return nullptr;
    return std::make_shared<AudioStream>(compressed_, name_);
}

}  // namespace engine
