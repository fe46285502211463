#pragma once
// Brings the game up: reads the catalogue, the localisation tables (with the Kurdish line fix) and the
// fonts, owns the audio engine, and starts the main scene in a world. Create it before the world and
// keep it until the world is gone: the scene's sounds and databases point into it.
//
//     game::GameApp app;                       // before the World
//     engine::World world;
//     std::string error;
//     if (!app.Load(&error)) { engine::Log::Error(error); return 1; }
//     app.Start(world);                        // then run or render the world
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class AudioEngine;
class World;
}  // namespace engine

namespace game {

class Catalogue;

class GameApp {
public:
    struct Options {
        std::filesystem::path assets = ZV_ASSET_DIR;
        // False: a silent backend that follows the world's real clock (tests, screenshots, no device).
        bool deviceAudio = true;
    };

    GameApp();
    explicit GameApp(Options options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Loads everything the main scene needs. False with `error` naming the broken file or record; the
    // game must not start then.
    bool Load(std::string* error);

    // Attaches the audio to world, registers the main scene and loads it now. Call once, after Load.
    void Start(engine::World& world);

    const Catalogue& catalogue() const { return *catalogue_; }
    engine::AudioEngine& audio() { return *audio_; }

private:
    Options options_;
    std::unique_ptr<engine::AudioEngine> audio_;
    std::unique_ptr<Catalogue> catalogue_;
};

}  // namespace game
