#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Phase.h"
#include "engine/sdl/SdlInputMapper.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {

class CanvasRenderer;
class GlyphAtlas;
class SdlPlatform;
class SpriteCache;
class World;

struct BackendOptions {
    WindowOptions window;
    // The folder holding sprites/ and fonts/.
    std::filesystem::path assets;
    // Where large rasterised pictures are kept between runs (empty: nowhere, every start rasterises).
    std::filesystem::path rasterCache;
    Color background{0.08f, 0.06f, 0.05f, 1};
};

// What turns a headless world into a game on screen: the window, the sprite and glyph caches, the canvas
// renderer, the event pump that feeds Input, the platform services (installed as Platform::Current() while it
// lives), and the main loop. Attached to a world it pumps events in the
// world's Events phase and draws and presents in its Draw phase. Owns everything it made; one per process.
class SdlBackend {
public:
    static std::unique_ptr<SdlBackend> Create(const BackendOptions& options, std::string* error = nullptr);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Plugs the pump and the drawing into `world`'s frame; Detach (or destruction) takes them out again.
    void Attach(World& world);
    void Detach();

    // Runs frames until the world quits: each frame's delta is the real time since the last, frames are
    // paced by vsync or by sleeping (never a busy wait), and nothing is drawn while the window is hidden.
    void Run(World& world);
    // Steps `frames` frames of 1/60 s and writes the last drawn one to a PNG; false when writing failed.
    bool RenderFrames(World& world, int frames, const std::string& pngPath);

    // Handles every pending SDL event (input to Input, window changes, quit to the world).
    void PumpEvents();
    // Clears to the background and draws the canvases (no present). With `screenShowsLast` a frame the same
    // as the last is not drawn when the renderer keeps frames (a GL one); false then: nothing to present.
    bool DrawFrame(bool screenShowsLast = false);

    SdlWindow& window() { return *window_; }
    SpriteCache& sprites() { return *sprites_; }
    GlyphAtlas& glyphs() { return *glyphs_; }
    SdlPlatform& platform() { return *platform_; }

private:
    SdlBackend() = default;
    void OnWindowEvent(const SDL_WindowEvent& e);
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID id);
    void UpdateDevices();
    void DrawHook();
    // Seconds per frame of the display the window is on (1/60 when it does not say).
    double FrameBudget() const;

    BackendOptions options_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::unique_ptr<CanvasRenderer> canvas_;
    std::unique_ptr<SdlPlatform> platform_;
    SdlInputMapper mapper_;
    std::vector<SDL_GameController*> controllers_;
    World* world_ = nullptr;
    HookId eventsHook_ = 0, drawHook_ = 0;
    bool controllersStarted_ = false;
    int framesPumped_ = 0;
    std::string capturePath_;
    bool captureOk_ = false;
    // The window shows the last frame presented: nothing hid, exposed or resized it since. SDL keeps no
    // back buffer over a present, so a frame that is not drawn is not presented either.
    bool screenShowsLast_ = false;
};

}  // namespace engine
