#pragma once

#include "game/foundation/runtime/Singleton.h"

namespace game {

// The daily-login popup.
// Still missing: the streak rule, the seven day cells and the claim; this stand-in counts opens.
class DailyLoginUI : public Singleton<DailyLoginUI> {
public:
    // Shows today's reward.
    void OpenDailyLogin() { ++opens; }

    int opens = 0;
};

}  // namespace game
