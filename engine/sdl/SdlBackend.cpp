#include "engine/sdl/SdlBackend.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/CanvasRenderer.h"
#include "engine/sdl/GlyphAtlas.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
// A long stall (a debugger, a dragged window) is not replayed as one giant step.
constexpr double kMaxStep = 0.1;
// A frame that ends this much before its display frame did not really wait for vsync.
constexpr double kVsyncSlack = 0.002;

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const BackendOptions& options, std::string* error) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->options_ = options;
    b->window_ = SdlWindow::Open(options.window, error);
    if (!b->window_) return nullptr;
    b->sprites_ = std::make_unique<SpriteCache>(b->window_->renderer(), options.assets / "sprites");
    b->sprites_->SetDiskCache(options.rasterCache);
    b->glyphs_ = std::make_unique<GlyphAtlas>(b->window_->renderer());
    b->canvas_ = std::make_unique<CanvasRenderer>(b->window_->renderer(), *b->sprites_, *b->glyphs_);
    b->platform_ = std::make_unique<SdlPlatform>(b->window_->window(), b->window_->renderer());
    b->platform_->SetForeseer([canvas = b->canvas_.get()](const std::vector<ForeseenPicture>& pictures) {
        canvas->Foresee(pictures);
    });
    Platform::Install(b->platform_.get());
    b->mapper_.SetViewport(b->window_->windowWidth(), b->window_->windowHeight(), b->window_->drawableWidth(),
                           b->window_->drawableHeight());
    SpriteCache* cache = b->sprites_.get();
    Text::SetSpriteAspectProvider([cache](const std::string& name) {
        const Sprite* s = cache->Find(name);
        return s->height > 0 ? s->width / s->height : 1.0f;
    });
    Input::SetClipboardBackend(
        [] {
            char* text = SDL_GetClipboardText();
            std::string out = text ? text : "";
            SDL_free(text);
            return out;
        },
        [](std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); });
    // Long compositions arrive whole, and the input method's own candidate list shows beside the field (the
    // game draws only the composition itself).
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_StartTextInput();
    b->UpdateDevices();
    return b;
}

SdlBackend::~SdlBackend() {
    Detach();
    Platform::Install(nullptr);
    Text::SetSpriteAspectProvider({});
    Input::SetClipboardBackend({}, {});
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    canvas_.reset();
    glyphs_.reset();
    sprites_.reset();
    window_.reset();
}

void SdlBackend::Attach(World& world) {
    Detach();
    world_ = &world;
    eventsHook_ = world.AddPhaseHook(Phase::Events, [this] { PumpEvents(); });
    drawHook_ = world.AddPhaseHook(Phase::Draw, [this] { DrawHook(); });
}

void SdlBackend::Detach() {
    // The world may already be gone (it is made and dropped by the caller).
    if (world_ && World::CurrentOrNull() == world_) {
        world_->RemovePhaseHook(eventsHook_);
        world_->RemovePhaseHook(drawHook_);
    }
    world_ = nullptr;
}

void SdlBackend::UpdateDevices() {
    Input::SetDevicesPresent(true, true, !controllers_.empty(), SDL_GetNumTouchDevices() > 0);
}

void SdlBackend::OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    for (SDL_GameController* known : controllers_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(known)) == id) {
            SDL_GameControllerClose(c);  // SDL reports pads present at start as added too
            return;
        }
    controllers_.push_back(c);
    UpdateDevices();
}

void SdlBackend::CloseController(SDL_JoystickID id) {
    std::erase_if(controllers_, [id](SDL_GameController* c) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != id) return false;
        SDL_GameControllerClose(c);
        return true;
    });
    UpdateDevices();
}

void SdlBackend::OnWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            screenShowsLast_ = false;
            window_->RefreshSize();
            mapper_.SetViewport(window_->windowWidth(), window_->windowHeight(), window_->drawableWidth(),
                                window_->drawableHeight());
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            screenShowsLast_ = false;
            window_->SetVisible(false);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            screenShowsLast_ = false;  // what the window showed may be gone: drawn again
            window_->SetVisible(true);
            break;
        default:
            break;
    }
}

void SdlBackend::PumpEvents() {
    // Game controllers are looked for after the first frame: scanning the devices takes milliseconds that
    // the first picture should not wait for. Pads already plugged in arrive as added devices.
    if (!controllersStarted_ && framesPumped_++ > 0) {
        controllersStarted_ = true;
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            Log::Info(std::string("Game controllers are not available: ") + SDL_GetError());
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                if (world_) world_->Quit();
                break;
            case SDL_WINDOWEVENT:
                OnWindowEvent(e.window);
                break;
            case SDL_CONTROLLERDEVICEADDED:
                OpenController(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                CloseController(e.cdevice.which);
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The renderer lost its textures: everything is made again on next use.
                sprites_->Clear();
                glyphs_->Clear();
                canvas_->Forget();
                screenShowsLast_ = false;
                break;
            default:
                mapper_.Apply(e);
                break;
        }
    }
}

bool SdlBackend::DrawFrame(bool screenShowsLast) {
    SDL_Renderer* r = window_->renderer();
    SDL_RenderSetClipRect(r, nullptr);
    const Color bg = options_.background;
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(bg.r * 255), static_cast<Uint8>(bg.g * 255),
                           static_cast<Uint8>(bg.b * 255), 255);
    return canvas_->Draw(window_->drawableHeight(), screenShowsLast);
}

void SdlBackend::DrawHook() {
    mapper_.SyncTextInputArea();  // after the UI's update placed the field being typed into
    if (!window_->visible()) {
        screenShowsLast_ = false;
        return;
    }
    // A screenshot reads the frame back before it is presented: that one is always drawn.
    const bool capture = !capturePath_.empty();
    if (!DrawFrame(screenShowsLast_ && !capture)) return;  // the window shows this very frame
    if (capture) captureOk_ = window_->SavePng(capturePath_);
    window_->Present();
    screenShowsLast_ = true;
}

void SdlBackend::Run(World& world) {
    Attach(world);
    double last = Now();
    while (!world.hasQuit()) {
        const double start = Now();
        world.Step(static_cast<float>(std::clamp(start - last, 0.0, kMaxStep)));
        last = start;
        // Presenting waits for the display when vsync works; some drivers claim vsync and return at once
        // (and nothing is presented while hidden), so sleep out whatever is left of the display's frame.
        const double budget = FrameBudget();
        const double rest = budget - (Now() - start);
        const bool waited = window_->vsync() && window_->visible() && rest < kVsyncSlack;
        if (!waited && rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
    Detach();
}

double SdlBackend::FrameBudget() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_->window());
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return kFrameSeconds;
}

bool SdlBackend::RenderFrames(World& world, int frames, const std::string& pngPath) {
    Attach(world);
    window_->SetVisible(true);
    captureOk_ = false;
    for (int i = 0; i < frames && !world.hasQuit(); ++i) {
        if (i == frames - 1) capturePath_ = pngPath;
        world.Step(static_cast<float>(kFrameSeconds));
    }
    capturePath_.clear();
    return captureOk_;
}

}  // namespace engine
