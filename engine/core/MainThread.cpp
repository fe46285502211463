/*
 * Forwards the continuation to the queue of the current world.
 */
#include "engine/core/MainThread.h"

#include "engine/core/World.h"

namespace engine {

void MainThread::Post(std::function<void()> fn) {
    World::Current().Post(std::move(fn));
}

}  // namespace engine
