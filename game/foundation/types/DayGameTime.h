#pragma once

#include <cstdint>

#include "game/foundation/types/GameTime.h"

namespace game {

// A city's story day (1..MaxDay after the constructor) and the clock within that day. The default value
// (day 0) only appears where a record is filled without the constructor.
struct DayGameTime {
    static constexpr int32_t MaxDay = 15;

    int32_t day = 0;
    GameTime time;

    DayGameTime() = default;
    // Clamps day into 1..MaxDay and the time as GameTime's constructor does.
    DayGameTime(int64_t day, int64_t hour, int64_t minute);

    // Moves to the next day (day MaxDay stays) with the clock at dayStart, normalised into the day.
    void AdvanceDay(GameTime dayStart);

    bool operator==(const DayGameTime&) const = default;

    template <class V>
    void Fields(V& v) {
        v("day", day);
        v("time", time);
    }
};

}  // namespace game
