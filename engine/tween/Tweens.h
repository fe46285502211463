#pragma once

#include "engine/tween/TweenRunner.h"

namespace engine {

class Object;

// The tween engine bound to the world: each world gets its own runner on first use, updated in the
// world's tween phase with the frame's scaled delta, and told of every object destroyed so that the
// object's tweens are dropped without touching it. These statics act on the current world's runner.
class Tweens {
public:
    // The current world's runner, created and plugged into the world on first use; nullptr when there is
    // no world. (A runner made current by hand, as in unit tests, takes precedence; see TweenRunner.)
    static TweenRunner* Runner();

    // Kills every tween bound to `target` or to one of its components (kill callbacks run); a step bound
    // to it inside a sequence bound elsewhere stops touching it. Null: nothing.
    static void Kill(const Object* target);
    // Number of live tweens bound to `target`.
    static int Count(const Object* target);
    // Pauses every tween playing now; tweens made later run. PlayAll resumes only those it paused.
    static void PauseAll();
    static void PlayAll();
    // Kills every tween of the current world.
    static void KillAll();
    // Number of live top-level tweens.
    static int ActiveCount();
};

}  // namespace engine
