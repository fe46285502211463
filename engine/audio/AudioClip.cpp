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

std::shared_ptr<const AudioClip> AudioClip::OnFirstUse(std::string path, Decoding decoding) {
    // A placeholder rate until the file says: a clip that turns out unreadable has no frames to play.
    constexpr int kUnknownRate = 44100;
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(path), {}, kUnknownRate));
    clip->streamed_ = decoding == Decoding::Streamed;
    clip->unread_ = true;
    return clip;
}

void AudioClip::ReadOnFirstUse() const {
    if (!unread_) return;
    unread_ = false;
    std::string why;
    const std::shared_ptr<const AudioClip> read =
        Load(name_, &why, streamed_ ? Decoding::Streamed : Decoding::OnUse);
    if (!read) {
        Log::Warning(why + "; it plays nothing");
        return;
    }
    samples_ = std::move(read->samples_);
    rate_ = read->rate_;
    frames_ = read->frames_;
    compressed_ = std::move(read->compressed_);
}

int AudioClip::frequency() const {
    ReadOnFirstUse();
    return rate_;
}

float AudioClip::length() const {
    ReadOnFirstUse();
    return static_cast<float>(frames_) / static_cast<float>(rate_);
}

void AudioClip::DecodeOnFirstUse() const {
    ReadOnFirstUse();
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
    ReadOnFirstUse();
    if (!streamed_ || !compressed_) return nullptr;
    return std::make_shared<AudioStream>(compressed_, name_);
}

}  // namespace engine
