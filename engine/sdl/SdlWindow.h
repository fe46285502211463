#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// Settings the window is opened with.
struct WindowOptions {
    std::string title;
    bool fullscreen = false;
    // A fixed drawable size (render-to-file, benchmarks); 0 picks about 80 % of the desktop at 16:9.
    int width = 0;
    int height = 0;
    bool vsync = true;
};

// The game's one window and its SDL renderer (accelerated when there is one, software otherwise). Owns both
// and SDL's video subsystem for its lifetime. Knows the drawable size in pixels, which differs from the
// window size on high-density displays, and publishes it to Screen so the canvas scaler sees it.
class SdlWindow {
public:
    // Opens the window; nullptr and `error` filled when SDL cannot give a window or a renderer.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string* error = nullptr);
    // Selects SDL's offscreen video driver and its pure CPU renderer for this process (headless tests, the
    // screenshot flag); call before the first Open.
    static void UsePureSoftware();
    // Whether SDL finds a video driver that shows windows to someone (not its offscreen or dummy one);
    // false with `why` saying what is missing.
    static bool DisplayAvailable(std::string* why = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Whether presenting waits for the display's refresh (otherwise the main loop sleeps to pace frames).
    bool vsync() const { return vsync_; }
    const std::string& rendererName() const { return rendererName_; }

    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    // Re-reads the window and drawable sizes and the display density and passes them to Screen; call after
    // a resize or a move between displays.
    void RefreshSize();

    // False while the window is minimised or hidden: nothing is drawn then.
    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // Shows the frame drawn. Offscreen, a GL driver's present goes nowhere and never waits for a frame,
    // so the driver's queue of frames (and their memory) would grow without bound: there each present
    // first waits for the frame before it to be drawn, as a display's swap does, and only then hands the
    // driver this one.
    void Present();

    // Writes what the renderer holds now (before presenting) to a PNG; false with an error logged on failure.
    bool SavePng(const std::string& path) const;

    // The window size that fits a desktop of the given size: about 80 % of it, 16:9, landscape.
    static void FitDesktop(int desktopWidth, int desktopHeight, int& width, int& height);

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool visible_ = true;
    std::string rendererName_;
    // Offscreen on GL: the driver's fences, and the one set after the last frame.
    struct Fences {
        void* (*fence)(unsigned condition, unsigned flags) = nullptr;
        unsigned (*wait)(void* sync, unsigned flags, uint64_t timeout) = nullptr;
        void (*drop)(void* sync) = nullptr;
    } gl_;
    void* lastFrame_ = nullptr;
    int drawableWidth_ = 0, drawableHeight_ = 0, windowWidth_ = 0, windowHeight_ = 0;
};

}  // namespace engine
