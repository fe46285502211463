#pragma once

#include "game/foundation/runtime/Singleton.h"

namespace game {

// The calendar of day events.
// Still missing: the popup, the day events and the unlock backfill; this stand-in only answers whether
// the player opened the calendar by hand.
class CalendarManager : public Singleton<CalendarManager> {
public:
    // True while the calendar popup is open because the player opened it.
    bool IsCalendarOpenManually() const { return isOpenManually; }

    bool isOpenManually = false;
};

}  // namespace game
