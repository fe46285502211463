#pragma once

#include "game/foundation/runtime/Singleton.h"

namespace game {

// The calendar of day events.
// Still missing: the popup, the day events and the unlock backfill; this stand-in only answers whether
// the player opened the calendar by hand and whether today doubles every payment.
class CalendarManager : public Singleton<CalendarManager> {
public:
    // True while the calendar popup is open because the player opened it.
    bool IsCalendarOpenManually() const { return isOpenManually; }

    // True on a double-cash day: every payment of the day is doubled.
    bool IsDoubleCashDay() const { return isDoubleCashDay; }

    bool isOpenManually = false;
    bool isDoubleCashDay = false;
};

}  // namespace game
