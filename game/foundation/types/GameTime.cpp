/*
 * Converts between a clock time and minutes into the day, clamping instead of wrapping.
 */
#include "game/foundation/types/GameTime.h"

#include <algorithm>

namespace game {

GameTime::GameTime(int64_t hour, int64_t minute)
    : hour(static_cast<int32_t>(std::clamp<int64_t>(hour, 0, 23))),
      minute(static_cast<int32_t>(std::clamp<int64_t>(minute, 0, 59))) {}

int64_t GameTime::GetMinutesIntoDay() const {
    return static_cast<int64_t>(hour) * 60 + minute;
}

void GameTime::SetFromMinutesIntoDay(int64_t minutes) {
    // 1500 is cut to 1439 and becomes 23:59, not 1:00 of the next day.
    const int64_t clamped = std::clamp<int64_t>(minutes, 0, MinutesPerDay - 1);
    hour = static_cast<int32_t>(clamped / 60);
    minute = static_cast<int32_t>(clamped % 60);
}

}  // namespace game
