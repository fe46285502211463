#pragma once

namespace engine {

// The size and density of the screen the game draws to. The platform layer sets it from the window (and
// again on every resize); headless runs keep the default 1920 x 1080 or set their own. Main thread only.
class Screen {
public:
    static int width();
    static int height();
    // Dots per inch; 0 or less when the platform cannot tell.
    static float dpi();
    static void Set(int width, int height, float dpi = 0.0f);
};

}  // namespace engine
