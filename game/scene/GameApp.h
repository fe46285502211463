#pragma once
// Brings the game up: reads the catalogue, the localisation tables (with the Kurdish line fix) and the
// fonts from the asset folder it is given, owns the audio engine and the scene's sprites, and starts the
// main scene in a world. Everything the game loads comes from Options::assets. Create it before the world
// and keep it until the world is gone: the scene's sounds, sprites and databases point into it.
//
//     game::GameApp app({assets});             // before the World
//     engine::World world;
//     std::string error;
//     if (!app.Load(&error)) { engine::Log::Error(error); return 1; }
//     app.Start(world);                        // then run or render the world
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class AudioBackend;
class AudioEngine;
class StoreService;
class World;
}  // namespace engine

namespace game {

class Catalogue;
class SceneSprites;

class GameApp {
public:
    // Makes the sound device's backend for the engine, given the world's real clock in seconds.
    using AudioDevice = std::function<std::unique_ptr<engine::AudioBackend>(const engine::AudioEngine&,
                                                                            std::function<double()>)>;
    struct Options {
        // The folder holding catalogue/, localization/, fonts/, sprites/ and sounds/.
        std::filesystem::path assets;
        // Empty: a silent backend that follows the world's real clock (tests, screenshots, no device).
        AudioDevice audioDevice;
        // The sandbox store (configured products, every purchase confirmed, nothing charged) instead of
        // the desktop one, which has no store connected.
        bool sandboxStore = false;
        // Start will be told to go straight to the main scene (screenshots, benchmarks): on a new save its
        // main menu is the first screen, whose large pictures are then rasterised while the game loads.
        bool straightToMainScene = false;
    };

    explicit GameApp(Options options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Loads everything the main scene needs (and installs the sandbox store when asked for). False with
    // `error` naming the broken file or record; the game must not start then.
    bool Load(std::string* error);

    // Attaches the audio to world, registers the first scene (the consent gate) and the main scene, and
    // loads the first now, or the main scene itself without the gate (screenshots, benchmarks). Call
    // once, after Load.
    void Start(engine::World& world, bool throughConsentGate = true);

    const Catalogue& catalogue() const { return *catalogue_; }
    engine::AudioEngine& audio() { return *audio_; }
    SceneSprites& sprites() { return *sprites_; }
    const std::filesystem::path& assets() const { return options_.assets; }

private:
    void InstallSandboxStore();

    Options options_;
    std::unique_ptr<engine::AudioEngine> audio_;
    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<SceneSprites> sprites_;
    std::unique_ptr<engine::StoreService> store_;  // installed while the app lives; none: the desktop store
};

}  // namespace game
