#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The backend of headless runs and machines without sound: mixes exactly as the device would and throws
// the samples away, so playback time follows a real-time clock (the engine's real clock at play, a clock
// that tests step by hand).
class NullAudioBackend : public AudioBackend {
public:
    // realSeconds reads the clock; the first reading is taken now, so time before this backend existed
    // is not played.
    explicit NullAudioBackend(std::function<double()> realSeconds);

    void Pump(AudioEngine& engine) override;
    const char* name() const override { return "null"; }

private:
    std::function<double()> realSeconds_;
    double last_;
    double carry_ = 0.0;  // fraction of a frame not rendered yet
    std::vector<float> scratch_;
};

}  // namespace engine
