/*
 * Checks that a day and clock time built by the constructors, set from minutes or moved on by a
 * day land within days 1 to 15, hours 0 to 23 and minutes 0 to 59. Expected values are written
 * straight into the fields, so they do not pass through the clamping under test. The remaining
 * tests pin the minute count, which has to be worked out in 64 bits, and the JSON text of the
 * nested types.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/platform/Json.h"
#include "game/foundation/types/DayGameTime.h"
#include "game/foundation/types/GameTime.h"
#include "game/foundation/types/LocationDayGameTime.h"

namespace game {
namespace {

// Held in 64 bits so that expectations such as kMax32 * 60 + 59 do not overflow; Stored needs an
// explicit cast back to int32_t.
constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min();

struct TimeCase {
    const char* what;
    DayGameTime result;
    DayGameTime expected;
};

DayGameTime FromMinutes(int64_t minutes) {
    DayGameTime t(1, 0, 0);
    t.time.SetFromMinutesIntoDay(minutes);
    return t;
}

DayGameTime Advanced(DayGameTime t, GameTime start) {
    t.AdvanceDay(start);
    return t;
}

// A value as a save may hold it: nothing clamped.
DayGameTime Stored(int32_t day, int32_t hour, int32_t minute) {
    DayGameTime t;
    t.day = day;
    t.time.hour = hour;
    t.time.minute = minute;
    return t;
}

TEST(GameTime, ClampingAndAdvancing) {
    // Out-of-range parts are clamped one by one and never carried: 10:75 gives 10:59, not 11:15.
    // Minutes in range split as usual, so 450 gives 7:30.
    const TimeCase cases[] = {
        {"hour 24 minute 60", DayGameTime(1, 24, 60), Stored(1, 23, 59)},
        {"hour -1 minute -1", DayGameTime(1, -1, -1), Stored(1, 0, 0)},
        {"no carry from minutes", DayGameTime(1, 10, 75), Stored(1, 10, 59)},
        {"extreme values", DayGameTime(kMax32, kMin32, kMax32), Stored(15, 0, 59)},
        {"1440 minutes", FromMinutes(1440), Stored(1, 23, 59)},
        {"-30 minutes", FromMinutes(-30), Stored(1, 0, 0)},
        {"450 minutes", FromMinutes(450), Stored(1, 7, 30)},
        {"day 0", DayGameTime(0, 7, 30), Stored(1, 7, 30)},
        {"day 16", DayGameTime(16, 7, 30), Stored(15, 7, 30)},
        {"advance on day 15", Advanced(DayGameTime(15, 19, 0), GameTime(7, 30)), Stored(15, 7, 30)},
        {"advance on day 3", Advanced(DayGameTime(3, 19, 59), GameTime(7, 30)), Stored(4, 7, 30)},
        {"advance a stored day at the limit", Advanced(Stored(int32_t(kMax32), 3, 3), GameTime(7, 30)),
         Stored(15, 7, 30)},
        // An out-of-range start time is normalised through minutes into the day, then clamped.
        {"advance with a stored start past midnight", Advanced(DayGameTime(2, 8, 0), Stored(0, 30, 0).time),
         Stored(3, 23, 59)},
        {"advance with a stored huge start",
         Advanced(DayGameTime(2, 8, 0), Stored(0, int32_t(kMax32), 59).time), Stored(3, 23, 59)},
    };
    for (const TimeCase& c : cases) {
        EXPECT_EQ(c.result, c.expected) << c.what << ": got day " << c.result.day << " " << c.result.time.hour
                                        << ":" << c.result.time.minute;
    }
}

TEST(GameTime, MinutesIntoDayAreUnclampedAndDoNotOverflow) {
    EXPECT_EQ(GameTime(7, 30).GetMinutesIntoDay(), 450);
    // 2147483647 * 60 + 59 is 128849018879, far beyond 32 bits.
    EXPECT_EQ(Stored(0, int32_t(kMax32), 59).time.GetMinutesIntoDay(), kMax32 * 60 + 59);
}

TEST(GameTime, SerialisedShapes) {
    const LocationDayGameTime entry{Location::Erbil, DayGameTime(1, 7, 30)};
    EXPECT_EQ(engine::Json::Write(entry.dayGameTime.time), R"({"hour":7,"minute":30})");
    EXPECT_EQ(engine::Json::Write(entry),
              R"({"location":0,"dayGameTime":{"day":1,"time":{"hour":7,"minute":30}}})");
}

}  // namespace
}  // namespace game
