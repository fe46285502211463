#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/LogCapture.h"
#include "engine/core/ManualRealClock.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

// A fresh, headless world for one test: a manual real clock, a fixed seed, a scene built from a lambda,
// frames stepped at a fixed delta, and the log captured for the world's whole life.
class HeadlessWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit HeadlessWorld(uint64_t seed = 12345);
    ~HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    World& world() { return *world_; }
    ManualRealClock& clock() { return *clock_; }
    LogCapture& log() { return log_; }

    // Registers build as the scene "Test" and loads it now (the previous scene is destroyed first).
    Scene& BuildScene(std::function<void(Scene&)> build);
    // Runs frames one after another, each of dt seconds; the real clock does not move.
    void Step(int frames = 1, float dt = kFrame);
    // Moves the real clock only; no frame runs.
    void AdvanceRealTime(double seconds) { clock_->Advance(seconds); }

private:
    LogCapture log_;  // first in, last out: it sees the world's teardown too
    ManualRealClock* clock_;
    std::unique_ptr<World> world_;
};

}  // namespace engine
