/*
 * Checks the size a window opens at, computed without a window, and then that changes made to a
 * real window through SDL reach Screen and the backend's window once events are pumped.
 */
#include <SDL2/SDL.h>

#include "BackendFixture.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

TEST(SdlWindowFitTest, OpensAt80PercentOfTheDesktopIn16To9) {
    struct Case {
        int desktopW, desktopH, w, h;
    };
    // On 2560 x 1600, 80 % is 2048 x 1280; width 2048 needs only 1152 rows, so it fits. On 3440 x
    // 1440, 80 % is 2752 x 1152, and height 1152 limits the width to 2048.
    const Case cases[] = {
        {1920, 1080, 1536, 864},   // 16:9 desktop: 80 % both ways
        {2560, 1600, 2048, 1152},  // taller desktop: width decides
        {3440, 1440, 2048, 1152},  // ultra-wide: height decides
        {1080, 1920, 864, 486},    // portrait desktop: still landscape
        {200, 100, 320, 180},      // tiny: never below the smallest playable size
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        SdlWindow::FitDesktop(c.desktopW, c.desktopH, w, h);
        EXPECT_EQ(w, c.w) << c.desktopW << "x" << c.desktopH;
        EXPECT_EQ(h, c.h) << c.desktopW << "x" << c.desktopH;
    }
}

class SdlWindowTest : public BackendFixture {};

TEST_F(SdlWindowTest, ResizingReachesScreenAndHidingIsNoticed) {
    SDL_Window* w = backend_->window().window();
    SDL_SetWindowSize(w, 800, 450);
    backend_->PumpEvents();
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 450);
    EXPECT_EQ(backend_->window().drawableWidth(), 800);

    SDL_HideWindow(w);
    backend_->PumpEvents();
    EXPECT_FALSE(backend_->window().visible());
    SDL_ShowWindow(w);
    backend_->PumpEvents();
    EXPECT_TRUE(backend_->window().visible());

    // Resizing again shows that size changes still arrive after hiding and showing.
    SDL_SetWindowSize(w, 640, 360);
    backend_->PumpEvents();
    EXPECT_EQ(Screen::width(), 640);
}

}  // namespace
}  // namespace engine
