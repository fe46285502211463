// Start-up time and peak memory: from process start to the first presented frame of the game itself (the
// backend opened, the game loaded and its main menu drawn, over a fresh data folder) against an empty SDL
// window opened in the same way, on SDL's pure CPU path (arg 0) and its default path (arg 1). A later
// launch is timed beside it: the same data folder kept from start to start (warmed by one start first, the
// privacy question answered), so the pictures kept on disk are read back instead of rasterised. Each
// iteration starts this executable again as a child in each mode; the child reports the moment its first
// present returned through a pipe, then tears down and exits (its peak memory covers its whole life).
// Peak memory in full play is measured beside it: one child plays every stop of the screen tour in one
// game, drawn at 1920x1080 frame by frame, and reports the peak up to each stop.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/sdl/SdlBackend.h"
#include "game/scene/GameApp.h"
#include "play/ScreenTour.h"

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

// Opens the backend and loads the game over `data` (a fresh folder, removed afterwards, when empty), as at
// a launch straight to the main scene; then runs `play` on them. 1 when anything failed.
template <class Play>
int WithGame(std::filesystem::path data, Play play) {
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
    const bool played = play(*backend, app);
    backend.reset();  // the pictures still being written to the disk cache are finished
    if (fresh) std::filesystem::remove_all(data);
    return played ? 0 : 1;
}

int GameFirstFrame(const std::filesystem::path& data) {
    return WithGame(data, [](SdlBackend& backend, game::GameApp& app) {
        World world;
        app.Start(world, false);
        backend.Attach(world);
        world.Step(1.0f / 60.0f);  // its first frame, drawn and presented
        ReportFirstPresent();
        backend.Detach();
        return true;
    });
}

// The resident memory's high-water mark in kB since the last call (the first: since the start), which
// then starts again from what is resident now.
int64_t PeakSinceLast() {
    int64_t kb = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) kb = std::atoll(line.c_str() + 6);
    std::ofstream("/proc/self/clear_refs") << "5";
    return kb;
}

using Stop = game::ScreenTour::Stop;
constexpr int kStops = game::ScreenTour::kStops;

// The scripted full play of a first launch, drawn frame by frame at 1920x1080 throughout; reports the
// peak resident memory (kB) of the play up to each stop (from the stop before) and of the whole run.
int FullPlay() {
    return WithGame({}, [](SdlBackend& backend, game::GameApp& app) {
        std::array<int64_t, kStops + 1> peaks{};
        World world(nullptr, 42);  // the tour's seed: the same customers and orders every run
        app.Start(world, false);
        backend.Attach(world);
        game::ScriptedPlayer player;
        player.Play(world);
        const std::string why = game::ScreenTour::PlayThrough(player, [&](Stop stop) {
            player.Step(20);  // as long as a screen's screenshot run draws it
            peaks[static_cast<size_t>(stop)] = PeakSinceLast();
        });
        backend.Detach();
        if (!why.empty()) std::fprintf(stderr, "bench_sdl_startup: the full play stopped: %s\n", why.c_str());
        peaks.back() = std::max(*std::max_element(peaks.begin(), peaks.end() - 1), PeakSinceLast());
        const auto size = static_cast<ssize_t>(sizeof peaks);
        return why.empty() && reportFd >= 0 && ::write(reportFd, peaks.data(), sizeof peaks) == size;
    });
}

// Runs this executable as a child in `mode` and reads `report` from it (false when it failed); its peak
// resident memory in MB.
bool RunChild(const char* mode, std::span<std::byte> report, double& peakMb, const std::string& data = {}) {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const std::string writeEnd = std::to_string(fds[1]);
    const char* argv[] = {"/proc/self/exe", "--child", mode, writeEnd.c_str(), data.c_str(), nullptr};
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) == 0;
    ::close(fds[1]);
    size_t got = 0;
    while (spawned && got < report.size()) {
        const ssize_t n = ::read(fds[0], report.data() + got, report.size() - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fds[0]);
    if (!spawned) return false;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    peakMb = static_cast<double>(usage.ru_maxrss) / 1024;
    return got == report.size() && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs this executable as a child in `mode`; the wall time from its start to its first present (negative
// on failure) and its peak resident memory in MB.
double TimeChild(const char* mode, double& peakMb, const std::string& data = {}) {
    const auto start = Clock::now();
    int64_t presented = 0;
    if (!RunChild(mode, std::as_writable_bytes(std::span(&presented, 1)), peakMb, data)) return -1;
    return std::chrono::duration<double, std::milli>(Clock::time_point(Clock::duration(presented)) - start)
        .count();
}

// Arg 0 is SDL's pure software path, any other the default renderer the machine offers.
void UsePath(int64_t path) {
    if (path == 0) {
        SdlWindow::UsePureSoftware();
    } else {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_RENDER_DRIVER");
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    }
}

// Each iteration starts the game's first launch, a later launch and the empty window one after the other,
// so a busy machine slows them alike; the reported time is the first launch's, the counters hold all three
// and their ratios.
void BM_StartupGameAgainstEmptyWindow(benchmark::State& state) {
    UsePath(state.range(0));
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

// Peak memory in one full play of the game (every stop of the screen tour in one process, drawn throughout)
// against the empty window of the same path, with the peak of the play up to each stop.
void BM_FullPlayPeakMemory(benchmark::State& state) {
    UsePath(state.range(0));
    std::array<int64_t, kStops + 1> peaks{};
    double playMb = 0, emptyMb = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool played = RunChild("play", std::as_writable_bytes(std::span(peaks)), playMb);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!played || TimeChild("empty", emptyMb) < 0) {
            state.SkipWithError("a child process failed (see its message above)");
            return;
        }
    }
    state.counters["play_peak_mb"] = static_cast<double>(peaks.back()) / 1024;
    state.counters["empty_window_peak_mb"] = emptyMb;
    state.counters["peak_ratio"] = static_cast<double>(peaks.back()) / 1024 / std::max(1e-9, emptyMb);
    for (int i = 0; i < kStops; ++i)
        state.counters[game::ScreenTour::Name(static_cast<Stop>(i))] =
            static_cast<double>(peaks[static_cast<size_t>(i)]) / 1024;
}
BENCHMARK(BM_FullPlayPeakMemory)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0) {
        reportFd = std::atoi(argv[3]);
        if (std::strcmp(argv[2], "play") == 0) return FullPlay();
        return std::strcmp(argv[2], "empty") == 0 ? EmptyWindow() : GameFirstFrame(argv[4]);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
