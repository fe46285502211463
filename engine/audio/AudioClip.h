#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A decoded sound: mono float samples in -1..1 at the clip's own sample rate. Clips are immutable once
// made and shared by every source that plays them (std::shared_ptr), so a source may keep playing a tail
// of a clip that the caller has already let go of.
class AudioClip {
public:
    // Decodes a WAV file (PCM or float; channels are averaged to mono). On failure returns nullptr
    // and, when error is given, a message naming the file and what is wrong.
    static std::shared_ptr<const AudioClip> Load(const std::string& path, std::string* error = nullptr);
    // Wraps samples made in memory (tests, generated tones). rate must be positive.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                        int rate);

    const std::string& name() const { return name_; }
    int frequency() const { return rate_; }
    int samplesCount() const { return static_cast<int>(samples_.size()); }
    const float* data() const { return samples_.data(); }
    // Length in seconds.
    float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(rate_); }

private:
    AudioClip(std::string name, std::vector<float> samples, int rate);

    std::string name_;
    std::vector<float> samples_;
    int rate_;
};

}  // namespace engine
