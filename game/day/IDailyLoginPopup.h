#pragma once

namespace game {

// The daily-login popup, opened by the main-menu tap while today's reward is unclaimed.
class IDailyLoginPopup {
public:
    virtual ~IDailyLoginPopup() = default;
    virtual void OpenDailyLogin() = 0;
};

}  // namespace game
