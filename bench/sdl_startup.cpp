// Start-up time and peak memory: from process start to the first presented frame of the game itself (the
// backend opened, the game loaded and its main menu drawn, over a fresh data folder) against an empty SDL
// window opened in the same way, on SDL's pure CPU path (arg 0) and its default path (arg 1). A later
// launch is timed beside it: the same data folder kept from start to start (warmed by one start first, the
// privacy question answered), so the pictures kept on disk are read back instead of rasterised. Each
// iteration starts this executable again as a child in each mode; the child reports the moment its first
// present returned through a pipe, then tears down and exits (its peak memory covers its whole life).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/sdl/SdlBackend.h"
#include "game/scene/GameApp.h"

extern char** environ;

namespace {

using namespace engine;

using Clock = std::chrono::steady_clock;  // CLOCK_MONOTONIC: one timeline for the parent and its children

// The child's side of the pipe, given on its command line.
int reportFd = -1;

void ReportFirstPresent() {
    const int64_t now = Clock::now().time_since_epoch().count();
    if (reportFd >= 0 && ::write(reportFd, &now, sizeof now) == sizeof now) ::close(reportFd);
    reportFd = -1;
}

int EmptyWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("Zimbrel Vrel", 0, 0, 1920, 1080, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
    if (!r) return 1;
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    ReportFirstPresent();
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}

// The game over `data` (a fresh folder, removed afterwards, when empty).
int GameFirstFrame(std::filesystem::path data) {
    const bool fresh = data.empty();
    if (fresh) {
        data = std::filesystem::temp_directory_path() / ("zv_bench_start_" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
    }
    DataFolder::Override(data);
    BackendOptions options;
    options.rasterCache = data / "raster-cache";
    options.window.width = 1920;
    options.window.height = 1080;
    options.window.vsync = false;
    options.assets = ZV_ASSET_DIR;
    auto backend = SdlBackend::Create(options);
    if (!backend) return 1;
    game::GameApp::Options appOptions;
    appOptions.assets = ZV_ASSET_DIR;  // no audio device: a silent backend
    appOptions.straightToMainScene = true;
    game::GameApp app(appOptions);
    std::string error;
    if (!app.Load(&error)) return 1;
    {
        World world;
        app.Start(world, false);
        backend->Attach(world);
        world.Step(1.0f / 60.0f);  // its first frame, drawn and presented
        ReportFirstPresent();
        backend->Detach();
    }
    backend.reset();  // the pictures still being written to the disk cache are finished
    if (fresh) std::filesystem::remove_all(data);
    return 0;
}

// Runs this executable as a child in `mode`; the wall time from its start to its first present (negative
// on failure) and its peak resident memory in MB.
double TimeChild(const char* mode, double& peakMb, const std::string& data = {}) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const std::string writeEnd = std::to_string(fds[1]);
    const char* argv[] = {"/proc/self/exe", "--child", mode, writeEnd.c_str(), data.c_str(), nullptr};
    const auto start = Clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) == 0;
    ::close(fds[1]);
    int64_t presented = 0;
    const bool reported = spawned && ::read(fds[0], &presented, sizeof presented) == sizeof presented;
    ::close(fds[0]);
    if (!spawned) return -1;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    peakMb = static_cast<double>(usage.ru_maxrss) / 1024;
    return std::chrono::duration<double, std::milli>(Clock::time_point(Clock::duration(presented)) - start)
        .count();
}

// Each iteration starts the game's first launch, a later launch and the empty window one after the other,
// so a busy machine slows them alike; the reported time is the first launch's, the counters hold all three
// and their ratios.
void BM_StartupGameAgainstEmptyWindow(benchmark::State& state) {
    if (state.range(0) == 0) {
        SdlWindow::UsePureSoftware();
    } else {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_RENDER_DRIVER");
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    }
    const std::filesystem::path kept =
        std::filesystem::temp_directory_path() / ("zv_bench_later_" + std::to_string(::getpid()));
    std::filesystem::remove_all(kept);
    std::filesystem::create_directories(kept);
    std::ofstream(kept / "preferences.json") << R"({"PrivacyConsent_production":0})";
    double warmMb = 0;
    const bool warmed = TimeChild("game", warmMb, kept.string()) >= 0;
    double gameMs = 0, laterMs = 0, emptyMs = 0, gamePeak = 0, laterPeak = 0, emptyPeak = 0;
    for (auto _ : state) {
        double gameMb = 0, laterMb = 0, emptyMb = 0;
        const double game = TimeChild("game", gameMb), later = TimeChild("game", laterMb, kept.string()),
                     empty = TimeChild("empty", emptyMb);
        if (!warmed || game < 0 || later < 0 || empty < 0) {
            std::filesystem::remove_all(kept);
            state.SkipWithError("a child process failed (no display for the default path?)");
            return;
        }
        gameMs += game;
        laterMs += later;
        emptyMs += empty;
        gamePeak = std::max(gamePeak, gameMb);
        laterPeak = std::max(laterPeak, laterMb);
        emptyPeak = std::max(emptyPeak, emptyMb);
        state.SetIterationTime(game / 1000);
    }
    std::filesystem::remove_all(kept);
    const double n = static_cast<double>(state.iterations());
    state.counters["game_ms"] = gameMs / n;
    state.counters["later_ms"] = laterMs / n;
    state.counters["empty_window_ms"] = emptyMs / n;
    state.counters["ratio"] = gameMs / emptyMs;
    state.counters["later_ratio"] = laterMs / emptyMs;
    state.counters["game_peak_mb"] = gamePeak;
    state.counters["later_peak_mb"] = laterPeak;
    state.counters["empty_window_peak_mb"] = emptyPeak;
    state.counters["peak_ratio"] = gamePeak / std::max(1e-9, emptyPeak);
}
BENCHMARK(BM_StartupGameAgainstEmptyWindow)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0) {
        reportFd = std::atoi(argv[3]);
        return std::strcmp(argv[2], "empty") == 0 ? EmptyWindow() : GameFirstFrame(argv[4]);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
