/*
 * Serves single frames of a compressed clip out of a small decoded window. At answers from the
 * window and calls Fill on a miss, which reads on or seeks and then moves start_, count_ and next_
 * together. After a failure the decoder is gone and the window counts as empty, so later reads
 * come back as 0.
 */
#include "engine/audio/AudioStream.h"

#include <span>

#include "engine/audio/OggVorbisFile.h"
#include "engine/core/Log.h"

namespace engine {

// The extra slot holds the frame carried over from the previous chunk.
AudioStream::AudioStream(std::shared_ptr<const std::vector<uint8_t>> bytes, std::string name)
    : bytes_(std::move(bytes)), name_(std::move(name)), window_(kChunkFrames + 1, 0.0f) {
    std::string error;
    if (bytes_) file_ = OggVorbisFile::Open(*bytes_, &error);
    if (!file_) {
        Fail(error.empty() ? "no data" : error);
        return;
    }
    // next_ is still 0 here, so this really decodes; later requests for frame 0 return first_ and
    // leave window and decoder untouched.
    first_ = Fill(0);
}

AudioStream::~AudioStream() = default;

void AudioStream::Fail(const std::string& why) {
    Log::Warning("Cannot decode sound \"" + name_ + "\": " + why + "; it plays silence");
    file_.reset();
    count_ = 0;
}

float AudioStream::Fill(int64_t frame) {
    if (!file_ || frame < 0 || frame >= file_->frames()) return 0.0f;
    if (frame == 0 && next_ > 0) return first_;
    // Reading on from the window's end keeps its last frame, which interpolation still needs.
    const bool onward = count_ > 0 && frame == start_ + count_ && next_ == frame;
    size_t kept = 0;
    if (onward) {
        window_[0] = window_[static_cast<size_t>(count_ - 1)];
        kept = 1;
    } else if (frame != next_ && !file_->Seek(frame)) {
        Fail("it cannot seek to frame " + std::to_string(frame));
        return 0.0f;
    }
    const int read = file_->Read(std::span<float>(window_).subspan(kept, kChunkFrames));
    if (read <= 0) {
        Fail(read < 0 ? "its data is damaged" : "it ends before its stated length");
        return 0.0f;
    }
    // Reading on at frame 4096 after a full first chunk gives start_ 4095, count_ 4097 and next_
    // 8192.
    start_ = frame - static_cast<int64_t>(kept);
    count_ = static_cast<int64_t>(kept) + read;
    next_ = frame + read;
    return window_[kept];
}

}  // namespace engine
