#pragma once

#include "game/panels/DailyLoginCardUIState.h"

namespace engine {
class Object;
}

namespace game {

// One day card of the daily-login popup: its state, the box shown while it is locked or waiting to be
// claimed, the box shown once claimed, and the rectangle that holds its reward entries. The objects are
// the scene's.
struct DailyLoginCardUI {
    DailyLoginCardUIState state = DailyLoginCardUIState::Locked;
    engine::Object* lockedBox = nullptr;
    engine::Object* unblockedBox = nullptr;
    engine::Object* cardsRewardContentRectTransform = nullptr;
    // Optional: marks today's card while its reward waits (inside the locked box, which still shows).
    engine::Object* todayBox = nullptr;

    // Shows the box of the state.
    void RefreshUI();
};

}  // namespace game
