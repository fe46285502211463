#pragma once

#include <cstdint>

namespace game {

// A clock time within one game day, hour 0..23 and minute 0..59 after every constructor or setter here.
// Values read from a save are taken as stored, so the arithmetic below is done in 64-bit: a stored
// hour near the 32-bit limit must not overflow.
struct GameTime {
    static constexpr int32_t MinutesPerDay = 1440;

    int32_t hour = 0;
    int32_t minute = 0;

    GameTime() = default;
    // Clamps hour into 0..23 and minute into 0..59, each on its own (no carry: 10:75 becomes 10:59).
    GameTime(int64_t hour, int64_t minute);

    // hour * 60 + minute, unclamped (a stored out-of-range time gives an out-of-range count).
    int64_t GetMinutesIntoDay() const;
    // Clamps minutes into 0..1439, then splits it into hour and minute.
    void SetFromMinutesIntoDay(int64_t minutes);

    bool operator==(const GameTime&) const = default;

    template <class V>
    void Fields(V& v) {
        v("hour", hour);
        v("minute", minute);
    }
};

}  // namespace game
