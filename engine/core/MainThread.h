#pragma once

#include <functional>

namespace engine {

// Where work finished on another thread hands its continuation back to the game.
class MainThread {
public:
    // Thread-safe: queues fn on the current world; it runs in the continuation phase of the next frame
    // that reaches that phase; dropped when there is no world. Continuations hold checked handles, never
    // plain object pointers.
    static void Post(std::function<void()> fn);
};

}  // namespace engine
