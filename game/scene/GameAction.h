#pragma once
// A button's call into the game manager. The manager may already be gone while the scene unloads, so
// the call looks it up when the button fires.
#include <functional>

#include "game/day/GameManager.h"

namespace game {

template <class F>
std::function<void()> OnGame(F f) {
    return [f] {
        if (GameManager* game = GameManager::Instance()) f(*game);
    };
}

}  // namespace game
