#pragma once

#include "game/day/IDailyLoginPopup.h"
#include "game/foundation/runtime/Singleton.h"

namespace game {

// The daily-login popup.
// Still missing: the streak rule, the seven day cells and the claim; this stand-in shows nothing.
class DailyLoginUI : public Singleton<DailyLoginUI>, public IDailyLoginPopup {
public:
    // Shows today's reward.
    void OpenDailyLogin() override {}
};

}  // namespace game
