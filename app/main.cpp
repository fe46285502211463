// Entry point of the game: parses the flags, finds the assets, opens the SDL backend, loads the game and
// runs its main scene.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlBackend.h"
#include "game/foundation/runtime/GameIdentity.h"
#include "game/scene/GameApp.h"

namespace {

constexpr const char* kUsage =
    "Usage: zimbrel-vrel [options]\n"
    "  --fullscreen          start in full screen\n"
    "  --data-dir DIR        keep the save, preferences and log in DIR (also: ZV_DATA_DIR)\n"
    "  --assets DIR          read the game's assets from DIR (also: ZV_ASSET_DIR; by default the\n"
    "                        assets beside the executable)\n"
    "  --screenshot FILE     draw without a display at 1920 x 1080 and write the last frame to FILE (PNG);\n"
    "                        it starts on the main menu, past the consent question\n"
    "  --frames N            frames to run before the screenshot (default 1)\n"
    "  --sandbox-store       a pretend store that confirms every purchase, for testing (also:\n"
    "                        ZV_STORE=sandbox); no real money changes hands in any case\n"
    "  --help                show this text\n";

// Where the assets sit relative to the executable: beside it in a build folder, under share/ when installed.
const std::vector<std::filesystem::path> kAssetsBesideExecutable = {"assets", ZV_INSTALLED_ASSETS};

// An empty string means the option was not given. main tests screenshot this way throughout to
// choose between drawing a picture and opening a window, so passing an empty file name starts the
// game normally.
struct Flags {
    std::string screenshot;
    int frames = 1;
    std::string dataDir;
    std::string assets;
    bool fullscreen = false;
    bool sandboxStore = false;
    bool help = false;
};

// Reads the arguments from left to right and stops at the first one it cannot accept, after
// logging why. By then flags may be partly filled, so the caller must not use it after false. A
// repeated option keeps its last value.
bool Parse(int argc, char** argv, Flags& flags) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches none of the branches that test this,
        // so it ends in the final else. That is why the message there says "incomplete" as well as
        // "unknown".
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still wins over the
            // help text.
            flags.help = true;
        } else if (arg == "--screenshot" && hasValue) {
            flags.screenshot = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            // atoi gives 0 for text that does not start with a number, so "--frames abc" is
            // refused by the same test as "--frames 0".
            flags.frames = std::atoi(argv[++i]);
            if (flags.frames < 1) {
                engine::Log::Error("--frames needs a whole number of at least 1");
                return false;
            }
        } else if (arg == "--data-dir" && hasValue) {
            flags.dataDir = argv[++i];
        } else if (arg == "--assets" && hasValue) {
            flags.assets = argv[++i];
        } else if (arg == "--fullscreen") {
            flags.fullscreen = true;
        } else if (arg == "--sandbox-store") {
            flags.sandboxStore = true;
        } else {
            engine::Log::Error("Unknown or incomplete argument \"" + arg + "\"; --help lists the options");
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    game::GameIdentity::Install();  // names the data folder before anything is logged there
    Flags flags;
    // Exit status 2 marks a bad command line, while failures after parsing return 1.
    if (!Parse(argc, argv, flags)) return 2;
    if (flags.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // This has to come before DataFolder::Path() is asked below, or the raster cache would be
    // placed in the default folder.
    if (!flags.dataDir.empty()) engine::DataFolder::Override(flags.dataDir);

    const engine::AssetFolder::Found assets = engine::AssetFolder::Find(
        flags.assets, engine::AssetFolder::ExecutableFolder(argv[0]), kAssetsBesideExecutable);
    // An empty folder is how Find reports failure, with the reason in error.
    if (assets.folder.empty()) {
        engine::Log::Error("The game cannot start: " + assets.error);
        return 1;
    }

    engine::BackendOptions options;
    options.assets = assets.folder;
    // Without a data folder the cache path keeps its default, instead of becoming a relative
    // "raster-cache" in the working directory.
    if (const auto data = engine::DataFolder::Path(); !data.empty())
        options.rasterCache = data / "raster-cache";
    options.window.title = game::GameIdentity::kName;
    options.window.fullscreen = flags.fullscreen;
    if (!flags.screenshot.empty()) {
        // A screenshot is drawn on the CPU at the reference size, with no display needed.
        engine::SdlWindow::UsePureSoftware();
        options.window.width = 1920;
        options.window.height = 1080;
        // With no display there is no refresh to wait for between frames.
        options.window.vsync = false;
    } else if (std::string why; !engine::SdlWindow::DisplayAvailable(&why)) {
        engine::Log::Error("No display to show the game on (" + why +
                           "): start it from a desktop session, or draw a picture with --screenshot FILE");
        return 1;
    }
    // Shared by the backend and the app: each fills it with the reason when it fails.
    std::string error;
    auto backend = engine::SdlBackend::Create(options, &error);
    if (!backend) {
        engine::Log::Error("Cannot open the game window: " + error);
        return 1;
    }
    // The app owns the audio and the catalogue the scene points into, so it must outlive the world.
    game::GameApp::Options appOptions;
    appOptions.assets = assets.folder;
    const char* store = std::getenv("ZV_STORE");
    // The null test comes first because a std::string must not be built from a null pointer. The
    // variable has to be exactly "sandbox", and either it or the flag is enough.
    appOptions.sandboxStore = flags.sandboxStore || (store != nullptr && std::string(store) == "sandbox");
    // A screenshot run leaves this unset, so the app is given no sound device to open.
    if (flags.screenshot.empty()) appOptions.audioDevice = engine::SdlAudioBackend::Open;
    appOptions.straightToMainScene = !flags.screenshot.empty();
    game::GameApp app(appOptions);
    if (!app.Load(&error)) {
        engine::Log::Error("The game cannot start: " + error);
        return 1;
    }
    // Locals are destroyed in reverse order, so the world goes first, then the app, then the
    // backend.
    engine::World world;
    app.Start(world, flags.screenshot.empty());
    // The frame count is at least 1 here because Parse refuses less. The exit status tells a
    // calling script whether the picture was made.
    if (!flags.screenshot.empty())
        return backend->RenderFrames(world, flags.frames, flags.screenshot) ? 0 : 1;
    backend->Run(world);
    return 0;
}
