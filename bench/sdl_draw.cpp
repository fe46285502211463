// Frame cost of the game's own screens (every stop of the scripted player's screen tour: the main menu,
// the counter in a busy day, the table with every item out, the panels) and of a synthetic busy screen
// (300 images and 100 texts) through the canvas renderer at 1920x1080, each against a plain-SDL baseline
// of 300 unrotated 128x128 sprites and 100 pre-rendered texts on the same renderer, frame for frame. The
// first arg 0 runs SDL's pure CPU path (offscreen video, software renderer), 1 SDL's default path (under
// an X server when there is one). Counters: both frame times and their ratio, textures made and C++
// allocations per frame once warm.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "engine/core/ManualRealClock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/sdl/GlyphAtlas.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/GameApp.h"
#include "play/ScreenTour.h"

namespace {

using namespace engine;

constexpr int kImages = 300;
constexpr int kTexts = 100;
const char* const kSprites[] = {"ingredients/black_tea_leaves_single",
                                "ingredients/cardamom_single",
                                "ingredients/black_tea_leaves_card",
                                "ingredients/cardamom_card",
                                "ui/button_play",
                                "ui/padlock",
                                "ui/checkmark",
                                "ui/tab"};

std::string Label(int i) {
    return "Cardamom tea " + std::to_string(i);
}

// One backend per path; switching path closes SDL's video and opens it again with the other driver.
struct Stage {
    int path = -1;
    std::unique_ptr<SdlBackend> backend;
    std::string error;

    SdlBackend* For(int wanted) {
        if (path == wanted) return backend.get();
        backend.reset();
        if (wanted == 0) {
            SdlWindow::UsePureSoftware();
        } else {
            unsetenv("SDL_VIDEODRIVER");
            unsetenv("SDL_RENDER_DRIVER");
            unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
        }
        BackendOptions options;
        options.window.width = 1920;
        options.window.height = 1080;
        options.window.vsync = false;
        options.assets = ZV_ASSET_DIR;
        backend = SdlBackend::Create(options, &error);
        path = wanted;
        return backend.get();
    }
};
Stage& TheStage() {
    static Stage stage;
    return stage;
}

void Place(Object* o, float x, float y, float w, float h) {
    RectTransform& t = o->transform();
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({0, 0});
    t.SetPivot({0, 0});
    t.SetAnchoredPosition({x, y});
    t.SetSizeDelta({w, h});
}

// The plain-SDL baseline: the same count of sprites and texts as ready textures, drawn with RenderCopy.
class Baseline {
public:
    explicit Baseline(SDL_Renderer* r) : r_(r) {
        for (const char* id : kSprites) {
            SDL_RWops* rw =
                SDL_RWFromFile((std::string(ZV_ASSET_DIR) + "/sprites/" + id + ".svg").c_str(), "rb");
            SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, 128, 128) : nullptr;
            if (rw) SDL_RWclose(rw);
            if (s) sprites_.push_back(SDL_CreateTextureFromSurface(r, s));
            SDL_FreeSurface(s);
        }
        TTF_Font* font = TTF_OpenFont((std::string(ZV_ASSET_DIR) + "/fonts/ZimbrelSans.ttf").c_str(), 28);
        for (int i = 0; font && i < kTexts; ++i) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, Label(i).c_str(), SDL_Color{255, 255, 255, 255});
            texts_.push_back(SDL_CreateTextureFromSurface(r, s));
            SDL_FreeSurface(s);
        }
        if (font) TTF_CloseFont(font);
    }
    ~Baseline() {
        for (SDL_Texture* t : sprites_) SDL_DestroyTexture(t);
        for (SDL_Texture* t : texts_) SDL_DestroyTexture(t);
    }
    bool ok() const { return !sprites_.empty() && texts_.size() == static_cast<size_t>(kTexts); }
    void Frame() {
        SDL_SetRenderDrawColor(r_, 20, 15, 12, 255);
        SDL_RenderClear(r_);
        for (int i = 0; i < kImages; ++i) {
            const SDL_Rect dst{(i % 20) * 90, 1080 - 128 - (i / 20) * 70, 128, 128};
            SDL_RenderCopy(r_, sprites_[static_cast<size_t>(i) % sprites_.size()], nullptr, &dst);
        }
        for (int i = 0; i < kTexts; ++i) {
            int w = 0, h = 0;
            SDL_QueryTexture(texts_[static_cast<size_t>(i)], nullptr, nullptr, &w, &h);
            const SDL_Rect dst{(i % 10) * 190, 1080 - 60 - (i / 10) * 100, w, h};
            SDL_RenderCopy(r_, texts_[static_cast<size_t>(i)], nullptr, &dst);
        }
        SDL_RenderPresent(r_);
    }

private:
    SDL_Renderer* r_;
    std::vector<SDL_Texture*> sprites_, texts_;
};

double Millis(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

// Waits until the renderer has finished what it was given: a GL driver returns from a present before the
// frame is drawn, which would bill one frame's drawing to the next. Reading back one pixel waits for it.
void Finish(SDL_Renderer* r) {
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

// Each iteration draws one frame of the world and one baseline frame, alternating, so a busy machine slows
// both alike, each timed until the renderer has finished it; the reported time is the world's, the
// counters hold both and their ratio.
void TimeFrames(benchmark::State& state, World& world, Baseline& baseline, SdlBackend& backend) {
    SDL_Renderer* renderer = backend.window().renderer();
    const uint64_t textures = backend.sprites().texturesCreated() + backend.glyphs().texturesCreated();
    uint64_t allocations = 0;
    double screenMs = 0, baselineMs = 0;
    for (auto _ : state) {
        const uint64_t before = static_cast<uint64_t>(bench::Allocations());
        auto t0 = std::chrono::steady_clock::now();
        world.Step(1.0f / 60.0f);
        Finish(renderer);
        screenMs += Millis(t0);
        allocations += static_cast<uint64_t>(bench::Allocations()) - before;
        state.PauseTiming();
        t0 = std::chrono::steady_clock::now();
        baseline.Frame();
        Finish(renderer);
        baselineMs += Millis(t0);
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["screen_ms"] = screenMs / frames;
    state.counters["baseline_ms"] = baselineMs / frames;
    state.counters["ratio"] = screenMs / std::max(1e-9, baselineMs);
    state.counters["textures_per_frame"] =
        static_cast<double>(backend.sprites().texturesCreated() + backend.glyphs().texturesCreated() -
                            textures) /
        frames;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["sprite_cache_mb"] = static_cast<double>(backend.sprites().bytesHeld()) / (1 << 20);
}

void BM_BusyScreenAgainstBaseline(benchmark::State& state) {
    SdlBackend* backend = TheStage().For(static_cast<int>(state.range(0)));
    if (!backend) {
        state.SkipWithError(("no renderer on this path: " + TheStage().error).c_str());
        return;
    }
    Baseline baseline(backend->window().renderer());
    if (!baseline.ok()) {
        state.SkipWithError("the baseline's sprites or font could not be loaded");
        return;
    }
    World world(std::make_unique<ManualRealClock>(), 1);
    auto font = Font::Load(std::string(ZV_ASSET_DIR) + "/fonts/ZimbrelSans.ttf");
    world.RegisterScene("Busy", [&](Scene&) {
        Object* root = Object::Create("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        for (int i = 0; i < kImages; ++i) {
            Object* o = Object::Create("Image", root);
            Place(o, static_cast<float>((i % 20) * 90), static_cast<float>((i / 20) * 70), 128, 128);
            o->AddComponent<Image>()->SetSprite(backend->sprites().Find(kSprites[i % std::size(kSprites)]));
        }
        for (int i = 0; i < kTexts; ++i) {
            Object* o = Object::Create("Text", root);
            Place(o, static_cast<float>((i % 10) * 190), static_cast<float>((i / 10) * 100 + 20), 190, 40);
            auto* t = o->AddComponent<Text>();
            t->SetFont(font);
            t->SetFontSize(28);
            t->SetText(Label(i));
        }
    });
    world.LoadScene("Busy");
    backend->Attach(world);
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);  // warm: everything rasterised and laid out
    TimeFrames(state, world, baseline, *backend);
    const char* driver = SDL_GetCurrentVideoDriver();
    state.SetLabel(std::string(driver ? driver : "?") + " video, " + backend->window().rendererName() +
                   " renderer");
    backend->Detach();
}
BENCHMARK(BM_BusyScreenAgainstBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The game over a fresh data folder (a new game), led to one stop of the screen tour by the scripted
// player's mouse, headless; then drawn.
struct Game {
    std::filesystem::path data;
    std::unique_ptr<game::GameApp> app;
    std::unique_ptr<World> world;
    game::ScriptedPlayer player;

    Game() {
        data = std::filesystem::temp_directory_path() / ("zv_bench_draw_" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        DataFolder::Override(data);
        Preferences::UseDefaultFile();  // the new folder's, not what an earlier game stored
        game::GameApp::Options options;
        options.assets = ZV_ASSET_DIR;  // no audio device: a silent backend
        app = std::make_unique<game::GameApp>(options);
    }
    ~Game() {
        world.reset();
        app.reset();
        std::filesystem::remove_all(data);
    }
};

std::unique_ptr<Game>& TheGame() {
    static std::unique_ptr<Game> game;
    return game;
}

// A new game played to `stop`, then attached to the backend and drawn a few frames so that everything
// on show is rasterised.
World* GameAt(SdlBackend& backend, game::ScreenTour::Stop stop, std::string& error) {
    std::unique_ptr<Game>& g = TheGame();
    g = std::make_unique<Game>();
    if (!g->app->Load(&error)) return nullptr;
    g->world = std::make_unique<World>(nullptr, 42);  // a fixed seed: the same customers every run
    g->app->Start(*g->world, false);
    g->player.Play(*g->world);
    error = game::ScreenTour::Reach(stop, g->player);
    if (!error.empty()) return nullptr;
    backend.Attach(*g->world);
    for (int i = 0; i < 3; ++i) g->world->Step(1.0f / 60.0f);
    return g->world.get();
}

void BM_GameScreenAgainstBaseline(benchmark::State& state) {
    const int path = static_cast<int>(state.range(0));
    const auto stop = static_cast<game::ScreenTour::Stop>(state.range(1));
    SdlBackend* backend = TheStage().For(path);
    if (!backend) {
        state.SkipWithError(("no renderer on this path: " + TheStage().error).c_str());
        return;
    }
    Baseline baseline(backend->window().renderer());
    std::string error;
    World* world = GameAt(*backend, stop, error);
    if (!baseline.ok() || !world) {
        state.SkipWithError(("the game or the baseline could not be brought up: " + error).c_str());
    } else {
        TimeFrames(state, *world, baseline, *backend);
        const char* driver = SDL_GetCurrentVideoDriver();
        state.SetLabel(std::string(game::ScreenTour::Name(stop)) + ", " + (driver ? driver : "?") +
                       " video, " + backend->window().rendererName() + " renderer");
    }
    backend->Detach();  // the game goes before the backend does
    TheGame().reset();
}
BENCHMARK(BM_GameScreenAgainstBaseline)
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(0, game::ScreenTour::kStops - 1, 1)})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
