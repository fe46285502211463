// Start-up time: from process start to the first presented frame, for the game's path (catalogue loaded,
// backend opened, a canvas with images and a text drawn) against an empty SDL window opened in the same way,
// both on SDL's pure CPU path. Each iteration starts this executable again as a child in one of the two
// modes and waits for it to exit.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>

#include "engine/core/ManualRealClock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/catalogue/CatalogueLoader.h"

extern char** environ;

namespace {

using namespace engine;

int EmptyWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("Zimbrel Vrel", 0, 0, 1920, 1080, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
    if (!r) return 1;
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}

int GameFirstFrame() {
    auto loaded = game::CatalogueLoader::Load((std::filesystem::path(ZV_ASSET_DIR) / "catalogue"));
    if (!loaded.catalogue) return 1;
    BackendOptions options;
    options.window.width = 1920;
    options.window.height = 1080;
    options.window.vsync = false;
    options.assets = ZV_ASSET_DIR;
    auto backend = SdlBackend::Create(options);
    if (!backend) return 1;
    World world(std::make_unique<ManualRealClock>(), 1);
    auto font = Font::Load(std::string(ZV_ASSET_DIR) + "/fonts/ZimbrelSans.ttf");
    world.RegisterScene("First", [&](Scene&) {
        Object* root = Object::Create("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        const auto& ids = loaded.catalogue->spriteManifest();
        for (size_t i = 0; i < 12 && i < ids.size(); ++i) {
            Object* o = Object::Create("Image", root);
            o->transform().SetAnchoredPosition({static_cast<float>(i) * 140 - 800, 0});
            o->transform().SetSizeDelta({128, 128});
            o->AddComponent<Image>()->SetSprite(backend->sprites().Find(ids[i]));
        }
        Object* t = Object::Create("Title", root);
        t->transform().SetSizeDelta({800, 100});
        auto* text = t->AddComponent<Text>();
        text->SetFont(font);
        text->SetText("Zimbrel Vrel");
    });
    world.LoadScene("First");
    backend->Attach(world);
    world.Step(1.0f / 60.0f);
    return 0;
}

// Runs this executable as a child in `mode`; the wall time until it exited, or a negative value on failure.
double TimeChild(const char* mode) {
    const char* argv[] = {"/proc/self/exe", "--child", mode, nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration starts the game's path and the empty window one after the other, so a busy machine slows
// both alike; the reported time is the game's, the counters hold both and their ratio.
void BM_StartupGameAgainstEmptyWindow(benchmark::State& state) {
    SdlWindow::UsePureSoftware();
    double gameMs = 0, emptyMs = 0;
    for (auto _ : state) {
        const double game = TimeChild("game"), empty = TimeChild("empty");
        if (game < 0 || empty < 0) {
            state.SkipWithError("a child process failed");
            return;
        }
        gameMs += game;
        emptyMs += empty;
        state.SetIterationTime(game / 1000);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_ms"] = gameMs / n;
    state.counters["empty_window_ms"] = emptyMs / n;
    state.counters["ratio"] = gameMs / emptyMs;
}
BENCHMARK(BM_StartupGameAgainstEmptyWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return std::strcmp(argv[2], "empty") == 0 ? EmptyWindow() : GameFirstFrame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
