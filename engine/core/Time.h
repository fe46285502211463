#pragma once

#include <cstdint>

namespace engine {

// The current world's frame time. Scaled values follow timeScale; unscaled ones do not.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled seconds since the world began.
    static float time();
    static float unscaledTime();
    // Seconds of the real clock since the world began, independent of frames.
    static float realtimeSinceStartup();
    static int64_t frameCount();
    static float timeScale();
    // Negative values are taken as 0.
    static void SetTimeScale(float scale);
};

}  // namespace engine
