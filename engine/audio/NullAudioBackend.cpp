/*
 * Turns elapsed clock time into a number of frames, has the engine render them in blocks and
 * ignores the result.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"

namespace engine {

namespace {
constexpr int kBlockFrames = 1024;
}

// last_ calls the member because the parameter has already been moved from.
NullAudioBackend::NullAudioBackend(std::function<double()> realSeconds)
    : realSeconds_(std::move(realSeconds)), last_(realSeconds_()), scratch_(kBlockFrames) {}

void NullAudioBackend::Pump(AudioEngine& engine) {
    double now = realSeconds_();
    double due = (now - last_) * engine.outputRate() + carry_;
    last_ = now;
    if (due <= 0.0) {
        // A clock that steps back renders nothing and leaves no debt for later calls.
        carry_ = std::max(due, 0.0);
        return;
    }
    // Rounding to the nearest frame keeps stepped times such as 2.5 s exact despite float clocks.
    long long frames = std::llround(due);
    // Between -0.5 and 0.5: 512.6 frames due renders 513 and carries -0.4.
    carry_ = due - static_cast<double>(frames);
    while (frames > 0) {
        // scratch_ holds one block, so 2500 frames go out as 1024, 1024 and 452.
        int block = static_cast<int>(std::min<long long>(frames, kBlockFrames));
        engine.Render(scratch_.data(), block);
        frames -= block;
    }
}

}  // namespace engine
