// Entry point of the game: parses a few flags, opens the SDL backend, loads the game and runs its main scene.
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/sdl/SdlBackend.h"
#include "game/scene/GameApp.h"

namespace {

struct Flags {
    std::string screenshot;
    int frames = 1;
    std::string dataDir;
    bool fullscreen = false;
};

bool Parse(int argc, char** argv, Flags& flags) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--screenshot" && hasValue) {
            flags.screenshot = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            flags.frames = std::atoi(argv[++i]);
            if (flags.frames < 1) {
                engine::Log::Error("--frames needs a whole number of at least 1");
                return false;
            }
        } else if (arg == "--data-dir" && hasValue) {
            flags.dataDir = argv[++i];
        } else if (arg == "--fullscreen") {
            flags.fullscreen = true;
        } else {
            engine::Log::Error("Unknown or incomplete argument \"" + arg +
                               "\"; use --screenshot FILE, --frames N, --data-dir DIR, --fullscreen");
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    if (!Parse(argc, argv, flags)) return 2;
    if (!flags.dataDir.empty()) engine::DataFolder::Override(flags.dataDir);

    engine::BackendOptions options;
    options.window.fullscreen = flags.fullscreen;
    if (!flags.screenshot.empty()) {
        // A screenshot is drawn on the CPU at the reference size, with no display needed.
        engine::SdlWindow::UsePureSoftware();
        options.window.width = 1920;
        options.window.height = 1080;
        options.window.vsync = false;
    }
    std::string error;
    auto backend = engine::SdlBackend::Create(options, &error);
    if (!backend) {
        engine::Log::Error("Cannot open the game window: " + error);
        return 1;
    }
    // The app owns the audio and the catalogue the scene points into, so it must outlive the world.
    game::GameApp::Options appOptions;
    appOptions.deviceAudio = flags.screenshot.empty();
    game::GameApp app(appOptions);
    if (!app.Load(&error)) {
        engine::Log::Error("The game cannot start: " + error);
        return 1;
    }
    engine::World world;
    app.Start(world);
    if (!flags.screenshot.empty())
        return backend->RenderFrames(world, flags.frames, flags.screenshot) ? 0 : 1;
    backend->Run(world);
    return 0;
}
