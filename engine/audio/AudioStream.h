#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class OggVorbisFile;

// One playback's decoder of a streamed clip: a window of decoded frames, refilled chunk by chunk as
// playback reaches its end (and by a seek when playback jumps, as a loop does), so a long clip is never
// decoded whole. A source and the fading tail of its last cut may share one. A chunk that cannot be decoded
// logs one warning naming the clip and reads as silence from then on. Main thread only.
class AudioStream {
public:
    static constexpr int kChunkFrames = 4096;

    // Holds bytes (an Ogg Vorbis file already checked by AudioClip) for as long as it lives.
    AudioStream(std::shared_ptr<const std::vector<uint8_t>> bytes, std::string name);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // The sample at a frame of the clip (0 <= frame < the clip's frames); 0 once decoding has failed.
    float At(int64_t frame) {
        const int64_t offset = frame - start_;
        if (offset >= 0 && offset < count_) return window_[static_cast<size_t>(offset)];
        return Fill(frame);
    }

private:
    float Fill(int64_t frame);
    void Fail(const std::string& why);

    std::shared_ptr<const std::vector<uint8_t>> bytes_;
    std::string name_;
    std::unique_ptr<OggVorbisFile> file_;
    std::vector<float> window_;
    int64_t start_ = 0;   // the clip frame of window_[0]
    int64_t count_ = 0;   // frames held in window_
    int64_t next_ = 0;    // the frame the decoder reads next
    float first_ = 0.0f;  // frame 0, which a loop reads at its seam without seeking back
};

}  // namespace engine
