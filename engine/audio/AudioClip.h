#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioStream;

// A sound: mono float samples in -1..1 at the clip's own sample rate. Clips are shared by every source
// that plays them (std::shared_ptr), so a source may keep playing a tail of a clip that the caller has
// already let go of. An Ogg Vorbis clip stays compressed in memory; a clip decoded on use is decoded whole
// while sources play it (they hold the samples, and the engine's DecodedClipCache keeps the recent ones)
// and again after it was let go of; a streamed one is never decoded whole: each source playing it decodes
// it in chunks (AudioStream). A clip made by OnFirstUse is not even read until it is first played or
// measured, so a game with many sounds starts without opening them. Main thread only (reading on first
// use fills the clip in place).
class AudioClip {
public:
    enum class Decoding {
        OnUse,     // decoded whole when its samples are asked for (WAV: at load)
        Streamed,  // decoded in chunks while playing (long music and ambience; WAV is decoded at load)
        StreamedWhenLong,  // OnUse up to kLongSeconds, Streamed beyond: short sounds start cheaply
    };
    static constexpr float kLongSeconds = 1.0f;

    // Reads an Ogg Vorbis or WAV file (told apart by its content; PCM or float WAV; channels are averaged
    // to mono). An Ogg file has every page checked here, so a damaged or cut-off one is refused before it
    // can play. On failure returns nullptr and, when error is given, a message naming the file and what
    // is wrong.
    static std::shared_ptr<const AudioClip> Load(const std::string& path, std::string* error = nullptr,
                                                 Decoding decoding = Decoding::OnUse);
    // A clip of the file at `path`, read (as Load does) the first time its samples, rate or length are
    // asked for. A file that cannot be read or is damaged then logs a warning naming it and plays nothing.
    static std::shared_ptr<const AudioClip> OnFirstUse(std::string path, Decoding decoding = Decoding::OnUse);
    // Wraps samples made in memory (tests, generated tones). rate must be positive.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                        int rate);
    ~AudioClip();

    const std::string& name() const { return name_; }
    int frequency() const;
    // True for a clip that plays through an AudioStream; Decoded() is then nullptr.
    bool streamed() const;
    // Frames of the clip (known without decoding); 0 once its data turned out damaged.
    int samplesCount() const;
    // The whole clip's samples, decoded now unless something still holds them; they stay valid while held.
    // nullptr when streamed, or when the data turns out damaged: that logs a warning naming the clip, which
    // then has no frames.
    std::shared_ptr<const std::vector<float>> Decoded() const;
    // A new decoder for one playback of a streamed clip; nullptr for any other.
    std::shared_ptr<AudioStream> OpenStream() const;
    // Length in seconds (known without decoding).
    float length() const;

private:
    using Samples = std::shared_ptr<const std::vector<float>>;
    AudioClip(std::string name, Samples whole, int rate, Decoding decoding);
    void ReadOnFirstUse() const;
    Samples Decode() const;

    std::string name_;
    mutable Samples whole_;  // a WAV or samples made in memory: nothing to decode them from again
    mutable std::weak_ptr<const std::vector<float>> decoded_;  // from compressed_, while anything holds it
    mutable int rate_;
    mutable int64_t frames_;
    Decoding decoding_;
    mutable bool streamed_;
    mutable bool unread_ = false;  // made by OnFirstUse and not read yet: name_ is the file
    mutable std::shared_ptr<const std::vector<uint8_t>> compressed_;  // an Ogg file's bytes
};

}  // namespace engine
