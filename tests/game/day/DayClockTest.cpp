/*
 * Checks the day's clock: how long a day lasts in real seconds, how frames become game minutes,
 * and what happens at closing time. The clock counts game minutes from 7:30, so 750 of them reach
 * 20:00, where the day stops and the customers leave. Tests place a city and day, start or set the
 * clock, step frames and read the saved time, the labels, the backdrops and the counts kept by the
 * fakes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "DayFixture.h"

namespace game {
namespace {

using engine::LogLevel;

class DayClockTest : public testing::DayFixture {};

struct DayLength {
    Location city;
    int day;
    int seconds;
};

// Both ends of each range are tested: Erbil has 90 seconds on days 1 to 3, 105 on days 4 to 6 and
// 120 from day 7. The other cities here have 120, even on day 1.
TEST_F(DayClockTest, SecondsTableSetsTheDayLength) {
    const DayLength cases[] = {
        {Location::Erbil, 1, 90},    {Location::Erbil, 3, 90},  {Location::Erbil, 4, 105},
        {Location::Erbil, 6, 105},   {Location::Erbil, 7, 120}, {Location::Erbil, 15, 120},
        {Location::Baghdad, 1, 120}, {Location::China, 5, 120},
    };
    for (const DayLength& c : cases) {
        SCOPED_TRACE(engine::Fmt::Enum(c.city) + " day " + std::to_string(c.day));
        EXPECT_EQ(GameManager::GetRealSecondsPerGameDay(c.day, c.city), c.seconds);
    }
}

// Runs whole days at 60 frames a second: the clock reaches 20:00 after exactly the table's seconds.
TEST_F(DayClockTest, DayRunsForItsSecondsAndEndsOnce) {
    const DayLength cases[] = {
        {Location::Erbil, 2, 90}, {Location::Erbil, 5, 105}, {Location::Baghdad, 3, 120}};
    PlaceCity(cases[0].city, cases[0].day);
    // The day is started once; the loop then reuses it by setting the clock back to 7:30 and
    // letting time progress again.
    RunDay();
    for (const DayLength& c : cases) {
        SCOPED_TRACE(engine::Fmt::Enum(c.city) + " day " + std::to_string(c.day));
        PlaceCity(c.city, c.day);
        game->SetDayGameTime(c.day, 7, 30);
        game->SetTimeProgressing(true);
        game->Totals().customersGenerated = 1;  // a good day: the close keeps the clock at the end
        game->Totals().dailySatisfaction = 1;
        const int leavesBefore = fakes.customers.crowdLeaves;
        // For 90 seconds this is 5398 frames, just short of the end, and the three below lead to
        // 5401. The small margin on both sides absorbs the rounding of the summed frame times.
        headless.Step(c.seconds * 60 - 2);
        EXPECT_TRUE(game->isTimeProgressing());
        EXPECT_EQ(game->Clock().realSecondsPerGameDay(), c.seconds);
        headless.Step(3);
        EXPECT_FALSE(game->isTimeProgressing());
        EXPECT_EQ(Clock().time, GameTime(20, 0));
        EXPECT_EQ(fakes.customers.crowdLeaves, leavesBefore + 1);
        // The extra frames check that the closing does not repeat once the clock has stopped.
        headless.Step(10);
        EXPECT_EQ(fakes.customers.crowdLeaves, leavesBefore + 1);
    }
}

TEST_F(DayClockTest, ClockTruncatesMinutes) {
    RunDay();
    game->Clock().SetGameMinuteAccumulator(8.9f);
    // A frame of zero length updates the clock and its labels without adding time: 8.9 minutes
    // after 7:30 is shown as 07:38, not 07:39.
    headless.Step(1, 0.0f);
    EXPECT_EQ(Clock().time, GameTime(7, 38));
    EXPECT_EQ(timeText->text(), "07:38");
    EXPECT_EQ(dayText->text(), "1");
}

TEST_F(DayClockTest, OvershootFrameClampsShowsTheEndAndEndsTheDayThatFrame) {
    RunDay();
    // 19:59 is minute 749. A frame of two seconds at 750 / 90 minutes a second adds about 16.7,
    // giving 765.7, which has to be clamped to 750 so that listeners and labels see 20:00 and no
    // later time.
    game->SetDayGameTime(1, 19, 59);
    int raised = 0;
    GameTime last;
    GameEvents::TimeOfDayChanged.AddListener([&](GameTime t) {
        ++raised;
        last = t;
    });

    headless.Step(1, 2.0f);  // 16.7 game minutes in one frame
    EXPECT_FLOAT_EQ(game->Clock().gameMinuteAccumulator(), 750.0f);
    EXPECT_FALSE(game->isTimeProgressing());
    EXPECT_EQ(fakes.customers.stops, 1);
    EXPECT_EQ(fakes.customers.crowdLeaves, 1);
    EXPECT_EQ(last, GameTime(20, 0));
    EXPECT_EQ(timeText->text(), "20:00");
    EXPECT_EQ(fakes.endOfDay.opens, 0);  // the close follows on the next frame

    headless.Step();
    EXPECT_EQ(fakes.endOfDay.opens, 1);
    // The count is taken after the close, so the next 30 frames must raise no further time change.
    const int raisedAfterClose = raised;
    headless.Step(30);
    EXPECT_EQ(fakes.customers.crowdLeaves, 1);
    EXPECT_EQ(fakes.endOfDay.opens, 1);
    EXPECT_EQ(raised, raisedAfterClose);
}

TEST_F(DayClockTest, PauseHoldsTheClock) {
    RunDay();
    game->SetDayGameTime(1, 7, 30);
    game->PauseGame();
    // Two seconds pass while paused and add nothing; the one second after resuming adds 750 / 90,
    // about 8.33 minutes, so the paused time is not made up later.
    headless.Step(120);
    EXPECT_EQ(game->Clock().gameMinuteAccumulator(), 0.0f);
    game->PlayGame();
    headless.Step(60);
    EXPECT_NEAR(game->Clock().gameMinuteAccumulator(), 750.0f / 90.0f, 1e-3f);
}

TEST_F(DayClockTest, BackdropsFadeInAtDuskAndNightAndBackAtDayStart) {
    headless.Step();
    // Setting the clock past 15:30 is enough to start the dusk fade, and 61 frames carry it just
    // past its one second.
    game->SetDayGameTime(3, 16, 5);
    headless.Step(61);
    EXPECT_FLOAT_EQ(erbil.dusk->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(erbil.night->alpha(), 0.0f);
    EXPECT_TRUE(game->Clock().isDuskTransitionTriggered());

    game->SetDayGameTime(3, 18, 0);
    headless.Step(61);
    EXPECT_FLOAT_EQ(erbil.night->alpha(), 1.0f);

    // The two backdrops leave differently: dusk is cleared at once and night fades. At 15 frames,
    // 0.25 s, night is still partly visible, and after 45 it is gone.
    game->StartNewDay(true);
    EXPECT_FLOAT_EQ(erbil.dusk->alpha(), 0.0f);  // at once
    headless.Step(15);
    EXPECT_GT(erbil.night->alpha(), 0.0f);  // night fades out over 0.5 s
    headless.Step(30);
    EXPECT_FLOAT_EQ(erbil.night->alpha(), 0.0f);
    EXPECT_EQ(Clock().day, 4);
}

TEST_F(DayClockTest, CityWithoutSceneBindingKeepsBackdropsAndWarnsOnce) {
    headless.Step();
    PlaceCity(Location::Jordan, 2);
    // At 19:00 both the dusk and night backdrops would be due, so each frame has a reason to look
    // for the city's binding. The count shows that the warning is given once and not on every
    // frame.
    game->SetDayGameTime(2, 19, 0);
    RunDay();
    headless.Step(30);
    int warnings = 0;
    for (const std::string& text : headless.log().Texts(LogLevel::Warning)) {
        if (text.find("No scene binding for the city Jordan") != std::string::npos) ++warnings;
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_FLOAT_EQ(erbil.dusk->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(baghdad.night->alpha(), 0.0f);
}

TEST_F(DayClockTest, DamagedSavedClockIsClampedNotOverflowed) {
    // The extremes of int32 would overflow in plain arithmetic on days or minutes. Retrying from
    // them gives day 1 at 7:30.
    DayGameTime damaged;
    damaged.day = std::numeric_limits<int32_t>::min();
    damaged.time.hour = std::numeric_limits<int32_t>::max();
    Data().SetDayGameTime(damaged);
    headless.Step();
    EXPECT_FALSE(game->IsBeginningOfDayOfCity());
    game->RetryDay();
    EXPECT_EQ(Clock().day, 1);
    EXPECT_EQ(Clock().time, GameTime(7, 30));

    damaged.day = std::numeric_limits<int32_t>::max();
    Data().SetDayGameTime(damaged);
    // Adding one to the largest int32 would overflow, so the day has to be limited to MaxDay.
    game->AdvanceDay();
    EXPECT_EQ(Clock().day, DayGameTime::MaxDay);
}

}  // namespace
}  // namespace game
