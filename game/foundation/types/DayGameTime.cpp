#include "game/foundation/types/DayGameTime.h"

#include <algorithm>

namespace game {

namespace {

int32_t ClampDay(int64_t day) {
    return static_cast<int32_t>(std::clamp<int64_t>(day, 1, DayGameTime::MaxDay));
}

}  // namespace

DayGameTime::DayGameTime(int64_t day, int64_t hour, int64_t minute)
    : day(ClampDay(day)), time(hour, minute) {}

void DayGameTime::AdvanceDay(GameTime dayStart) {
    time.SetFromMinutesIntoDay(dayStart.GetMinutesIntoDay());
    // 64-bit so that a stored day at the 32-bit limit does not overflow.
    day = ClampDay(static_cast<int64_t>(day) + 1);
}

}  // namespace game
