#include "support/HeadlessWorld.h"

#include "engine/input/Input.h"

namespace engine {

HeadlessWorld::HeadlessWorld(uint64_t seed) {
    // Input is process-wide: every test world starts with no keys or touches left from an earlier test.
    Input::Reset();
    auto clock = std::make_unique<ManualRealClock>();
    clock_ = clock.get();
    world_ = std::make_unique<World>(std::move(clock), seed);
}

HeadlessWorld::~HeadlessWorld() {
    world_.reset();
}

Scene& HeadlessWorld::BuildScene(std::function<void(Scene&)> build) {
    world_->RegisterScene("Test", std::move(build));
    world_->LoadScene("Test");
    return world_->activeScene();
}

void HeadlessWorld::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) world_->Step(dt);
}

}  // namespace engine
