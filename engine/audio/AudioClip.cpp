/*
 * Loads sounds and decides how each one yields samples: already whole, decoded on demand, or
 * streamed in chunks. Load tells the format by its first bytes and keeps either decoded samples in
 * whole_ or the Ogg bytes in compressed_. A clip from OnFirstUse holds just a path, so every
 * getter that depends on the file calls ReadOnFirstUse before touching a field. Decoded and
 * OpenStream then exclude each other through streamed_. The const methods fill mutable fields in
 * place without any lock.
 */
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

AudioClip::AudioClip(std::string name, Samples whole, int rate, Decoding decoding)
    : name_(std::move(name)),
      whole_(std::move(whole)),
      rate_(rate),
      frames_(whole_ ? static_cast<int64_t>(whole_->size()) : 0),
      decoding_(decoding),
      streamed_(decoding == Decoding::Streamed) {}

AudioClip::~AudioClip() = default;

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples,
                                                        int rate) {
    // length() divides by the rate, so zero or a negative rate never gets into a clip here.
    if (rate <= 0) return nullptr;
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), std::make_shared<const std::vector<float>>(std::move(samples)), rate,
                      Decoding::OnUse));
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path, std::string* error,
                                                 Decoding decoding) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<const AudioClip> {
        if (error) *error = "Cannot load sound \"" + path + "\": " + why;
        return nullptr;
    };
    std::optional<std::vector<uint8_t>> bytes = Files::ReadBytes(path);
    if (!bytes) return fail("the file cannot be read");
    // The size test keeps memcmp inside the buffer; whatever lacks the Ogg marker, even an empty
    // file, goes to the WAV decoder, which reports the error.
    if (bytes->size() < 4 || std::memcmp(bytes->data(), "OggS", 4) != 0) {
        WavDecoder::Result decoded = WavDecoder::Decode(*bytes);
        if (!decoded.error.empty()) return fail(decoded.error);
        // Resampling to the output rate is the mixer's job.
        return std::shared_ptr<const AudioClip>(
            new AudioClip(path, std::make_shared<const std::vector<float>>(std::move(decoded.samples)),
                          decoded.rate, Decoding::OnUse));
    }
    auto compressed = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
    std::string why;
    const std::unique_ptr<OggVorbisFile> file = OggVorbisFile::Open(*compressed, &why);
    if (!file) return fail(why);
    // samplesCount() narrows the 64-bit frame count to int, so a longer file is refused here.
    if (file->frames() > std::numeric_limits<int>::max()) return fail("it is too long");
    std::shared_ptr<AudioClip> clip(new AudioClip(path, nullptr, file->rate(), decoding));
    // The constructor saw no samples and set frames_ to 0, so the count has to come from the
    // file's header data.
    clip->frames_ = file->frames();
    // At 44100 Hz a clip of 44100 frames is still decoded whole, while 44101 frames makes it
    // streamed.
    if (decoding == Decoding::StreamedWhenLong)
        clip->streamed_ = static_cast<double>(file->frames()) > kLongSeconds * file->rate();
    clip->compressed_ = std::move(compressed);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::OnFirstUse(std::string path, Decoding decoding) {
    // A placeholder rate until the file says: a clip that turns out unreadable has no frames to play.
    constexpr int kUnknownRate = 44100;
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(path), nullptr, kUnknownRate, decoding));
    clip->unread_ = true;
    return clip;
}

void AudioClip::ReadOnFirstUse() const {
    if (!unread_) return;
    // Cleared before loading, so a file that fails is tried and warned about once, then stays a
    // clip of zero frames.
    unread_ = false;
    std::string why;
    const std::shared_ptr<const AudioClip> read = Load(name_, &why, decoding_);
    if (!read) {
        Log::Warning(why + "; it plays nothing");
        return;
    }
    // The fields are mutable, so they can be moved out of the const temporary, which is dropped
    // right after. Callers keep their pointer to this clip.
    whole_ = std::move(read->whole_);
    rate_ = read->rate_;
    frames_ = read->frames_;
    streamed_ = read->streamed_;
    compressed_ = std::move(read->compressed_);
}

bool AudioClip::streamed() const {
    ReadOnFirstUse();
    return streamed_;
}

int AudioClip::frequency() const {
    ReadOnFirstUse();
    return rate_;
}

float AudioClip::length() const {
    ReadOnFirstUse();
    return static_cast<float>(frames_) / static_cast<float>(rate_);
}

AudioClip::Samples AudioClip::Decode() const {
    std::string why;
    auto samples = std::make_shared<std::vector<float>>(static_cast<size_t>(frames_));
    if (const std::unique_ptr<OggVorbisFile> file = OggVorbisFile::Open(*compressed_, &why)) {
        const int read = file->Read(*samples);
        if (read < 0)
            why = "its data is damaged";
        else if (read < frames_)
            why = "it ends before its stated length";
    }
    if (why.empty()) {
        // Only a weak reference is kept, so the samples are freed when the last holder lets go and
        // Decoded() decodes them again.
        decoded_ = samples;
        return samples;
    }
    Log::Warning("Cannot decode sound \"" + name_ + "\": " + why + "; it plays nothing");
    // Dropping the bytes stops later calls from decoding and warning again, and zero frames makes
    // the length 0 as well.
    compressed_.reset();
    frames_ = 0;
    return nullptr;
}

int AudioClip::samplesCount() const {
    ReadOnFirstUse();
    return static_cast<int>(frames_);
}

AudioClip::Samples AudioClip::Decoded() const {
    ReadOnFirstUse();
    if (streamed_) return nullptr;
    if (whole_) return whole_;
    Samples samples = decoded_.lock();
    if (!samples && compressed_) samples = Decode();
    return samples;
}

std::shared_ptr<AudioStream> AudioClip::OpenStream() const {
    ReadOnFirstUse();
    if (!streamed_ || !compressed_) return nullptr;
    return std::make_shared<AudioStream>(compressed_, name_);
}

}  // namespace engine
