#include "engine/sdl/SdlWindow.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"

namespace engine {

void SdlWindow::UsePureSoftware() {
    // Environment variables, not hints: they also reach SDL code that reads them before any hint is set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
}

bool SdlWindow::DisplayAvailable(std::string* why) {
    auto no = [why](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    // Without a desktop session SDL would probe its drivers (and their libraries print their own complaints)
    // only to end on the invisible offscreen one.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const bool desktop = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    if ((chosen == nullptr || *chosen == '\0') && !desktop)
        return no("neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return no(std::string("SDL has no video driver: ") + SDL_GetError());
    const char* name = SDL_GetCurrentVideoDriver();
    const std::string current = name ? name : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (current.empty() || current == "offscreen" || current == "dummy")
        return no("SDL found only its invisible \"" + current + "\" video driver");
    return true;
}

void SdlWindow::FitDesktop(int desktopWidth, int desktopHeight, int& width, int& height) {
    const int maxW = std::max(320, desktopWidth * 4 / 5);
    const int maxH = std::max(180, desktopHeight * 4 / 5);
    // The widest 16:9 rectangle inside 80 % of the desktop.
    width = std::min(maxW, maxH * 16 / 9);
    height = width * 9 / 16;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string* error) {
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    // The input field shows only committed text: let the system's IME draw its own composition window.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start SDL video");
    // SDL asks a GL window for a 16-bit depth buffer unless told otherwise; flat drawing never reads it,
    // and at 1920x1080 it holds 4 MB.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    std::unique_ptr<SdlWindow> w(new SdlWindow());

    int width = options.width, height = options.height;
    if (width <= 0 || height <= 0) {
        SDL_Rect desktop{0, 0, 1920, 1080};
        if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) SDL_GetDisplayBounds(0, &desktop);
        FitDesktop(desktop.w, desktop.h, width, height);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, flags);
    if (!w->window_) return fail("cannot open the window");
    SDL_SetWindowMinimumSize(w->window_, 480, 270);

    const Uint32 vsyncFlag = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) return fail("cannot create a renderer");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->renderer_, &info);
    w->rendererName_ = info.name ? info.name : "";
    w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string_view(driver) == "offscreen" && w->rendererName_.starts_with("opengl")) {
        Fences& gl = w->gl_;
        gl.fence = reinterpret_cast<decltype(gl.fence)>(SDL_GL_GetProcAddress("glFenceSync"));
        gl.wait = reinterpret_cast<decltype(gl.wait)>(SDL_GL_GetProcAddress("glClientWaitSync"));
        gl.drop = reinterpret_cast<decltype(gl.drop)>(SDL_GL_GetProcAddress("glDeleteSync"));
        if (!gl.fence || !gl.wait || !gl.drop) gl = {};
    }
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    w->RefreshSize();
    return w;
}

SdlWindow::~SdlWindow() {
    if (lastFrame_) gl_.drop(lastFrame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::Present() {
    constexpr unsigned kCommandsComplete = 0x9117, kFlushCommands = 0x1;  // GL's names for them
    // Before this frame's commands go to the driver (SDL hands them over at present): the driver then
    // holds one frame's worth of them at a time instead of two.
    if (lastFrame_) {
        gl_.wait(lastFrame_, kFlushCommands, UINT64_MAX);
        gl_.drop(lastFrame_);
        lastFrame_ = nullptr;
    }
    SDL_RenderPresent(renderer_);
    if (gl_.fence) lastFrame_ = gl_.fence(kCommandsComplete, 0);
}

void SdlWindow::RefreshSize() {
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    if (SDL_GetRendererOutputSize(renderer_, &drawableWidth_, &drawableHeight_) != 0) {
        drawableWidth_ = windowWidth_;
        drawableHeight_ = windowHeight_;
    }
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) ddpi = 0;
    // Density in drawable pixels: a high-density display reports its logical density.
    if (ddpi > 0 && windowWidth_ > 0)
        ddpi *= static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    Screen::Set(drawableWidth_, drawableHeight_, ddpi);
}

bool SdlWindow::SavePng(const std::string& path) const {
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, drawableWidth_, drawableHeight_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        Log::Error(std::string("Cannot write the screenshot ") + path + ": " + SDL_GetError());
        return false;
    }
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error(std::string("Cannot write the screenshot ") + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
