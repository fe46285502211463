// Draws one screen of the game through the real SDL backend, reached by the scripted player's mouse from
// the main menu of a new game: the play runs headless (nothing drawn), then the backend is attached and
// FRAMES frames are drawn and presented, the last written to a PNG. A frame counter preloaded into it
// (and callgrind, whose instrumentation this program turns on only when the drawing starts) measures the
// presented frames. Usage: bench_screen_frames STOP --data-dir DIR [--frames N] [--screenshot FILE]
// [--default-renderer]; STOP is one of the tour's stops (main-menu, table, ...). Exits 1 when the stop
// could not be reached, naming what went wrong.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/sdl/SdlBackend.h"
#include "game/scene/GameApp.h"
#include "play/ScreenTour.h"
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#endif

namespace {

struct Args {
    std::string stop, dataDir, screenshot;
    int frames = 21;
    bool defaultRenderer = false;
};

bool Parse(int argc, char** argv, Args& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--data-dir" && hasValue) {
            args.dataDir = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            args.frames = std::atoi(argv[++i]);
        } else if (arg == "--screenshot" && hasValue) {
            args.screenshot = argv[++i];
        } else if (arg == "--default-renderer") {
            args.defaultRenderer = true;
        } else if (args.stop.empty() && arg[0] != '-') {
            args.stop = arg;
        } else {
            return false;
        }
    }
    return !args.stop.empty() && !args.dataDir.empty() && args.frames >= 1;
}

int Fail(const std::string& stop, const std::string& why) {
    std::fprintf(stderr, "bench_screen_frames: %s: %s\n", stop.c_str(), why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (!Parse(argc, argv, args)) {
        std::fputs(
            "Usage: bench_screen_frames STOP --data-dir DIR [--frames N] [--screenshot FILE] "
            "[--default-renderer]\n",
            stderr);
        return 2;
    }
    const std::optional<game::ScreenTour::Stop> stop = game::ScreenTour::Named(args.stop);
    if (!stop) return Fail(args.stop, "no such stop on the tour");
    engine::DataFolder::Override(args.dataDir);
    if (!args.defaultRenderer) engine::SdlWindow::UsePureSoftware();
    engine::BackendOptions options;
    options.window.width = 1920;
    options.window.height = 1080;
    options.window.vsync = false;
    options.assets = ZV_ASSET_DIR;
    std::string error;
    auto backend = engine::SdlBackend::Create(options, &error);
    if (!backend) return Fail(args.stop, "no window: " + error);
    game::GameApp app(game::GameApp::Options{ZV_ASSET_DIR, {}});  // no audio device: a silent backend
    if (!app.Load(&error)) return Fail(args.stop, "the game did not load: " + error);
    engine::World world(nullptr, 42);  // a fixed seed: the same customers and orders every run
    app.Start(world, false);
    game::ScriptedPlayer player;
    player.Play(world);
    if (std::string why = game::ScreenTour::Reach(*stop, player); !why.empty()) return Fail(args.stop, why);
    CALLGRIND_START_INSTRUMENTATION;
    const std::string png = args.screenshot.empty() ? args.dataDir + "/last-frame.png" : args.screenshot;
    if (!backend->RenderFrames(world, args.frames, png)) return Fail(args.stop, "the frame was not written");
    backend->Detach();
    return 0;
}
