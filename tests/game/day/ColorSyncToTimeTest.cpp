/*
 * Checks that an image's tint follows the time of day. A component is given four colours, starts
 * in the colour of the saved clock's phase, and then reacts to events for the time and the end of
 * the day. Frames are stepped after each event to let the one-second tween run.
 */
#include <gtest/gtest.h>

#include "DayFixture.h"
#include "engine/ui/Image.h"
#include "game/day/ColorSyncToTime.h"

namespace game {
namespace {

using Phase = ColorSyncToTime::TimeOfDayPhase;

// The four colours differ, so comparing the image's colour tells which phase it shows.
constexpr engine::Color kMorning{1, 1, 0.9f, 1};
constexpr engine::Color kDusk{1, 0.6f, 0.4f, 1};
constexpr engine::Color kNight{0.3f, 0.3f, 0.6f, 1};
constexpr engine::Color kEnd{0.5f, 0.5f, 0.5f, 1};

class ColorSyncToTimeTest : public testing::DayFixture {
protected:
    // The image and colours are set before the caller's first step, because the component applies
    // its phase colour when it starts.
    ColorSyncToTime* MakeSync() {
        engine::Object* object = engine::Object::Create("Tinted", canvas);
        auto* sync = object->AddComponent<ColorSyncToTime>();
        sync->image = object->AddComponent<engine::Image>();
        sync->morning = kMorning;
        sync->dusk = kDusk;
        sync->night = kNight;
        sync->endOfDay = kEnd;
        return sync;
    }
};

TEST_F(ColorSyncToTimeTest, PhaseFollowsTheDuskAndNightThresholds) {
    headless.Step();
    // Each pair stands on both sides of a limit: dusk begins at 15:30 and night at 18:00, both
    // inclusive.
    const std::pair<GameTime, Phase> cases[] = {
        {GameTime(7, 30), Phase::Morning}, {GameTime(15, 29), Phase::Morning},
        {GameTime(15, 30), Phase::Dusk},   {GameTime(17, 59), Phase::Dusk},
        {GameTime(18, 0), Phase::Night},   {GameTime(23, 59), Phase::Night},
    };
    for (const auto& [time, phase] : cases) {
        SCOPED_TRACE(std::to_string(time.hour) + ":" + std::to_string(time.minute));
        EXPECT_EQ(ColorSyncToTime::PhaseOf(time), phase);
    }
}

TEST_F(ColorSyncToTimeTest, StartsInThePhaseColourAndEasesToTheNext) {
    // The clock is set before the component starts, so it begins in dusk directly, without a tween
    // from morning.
    Data().SetDayGameTime(DayGameTime(2, 16, 0));
    ColorSyncToTime* sync = MakeSync();
    headless.Step();
    EXPECT_EQ(sync->currentPhase, Phase::Dusk);
    EXPECT_EQ(sync->image->color(), kDusk);

    GameEvents::RaiseTimeOfDayChanged(GameTime(18, 30));
    headless.Step(30);
    EXPECT_NE(sync->image->color(), kNight);  // 1 s colour tween
    // The 61 frames in total run just past one second; at 30 the tween is only half way.
    headless.Step(31);
    EXPECT_EQ(sync->image->color(), kNight);
}

TEST_F(ColorSyncToTimeTest, EndOfDayTintHoldsUntilThePhaseChanges) {
    ColorSyncToTime* sync = MakeSync();
    headless.Step();
    // The end tint is applied at once and leaves the current phase as it was, so a later time
    // within the same morning is no change and does not bring the morning colour back.
    GameEvents::RaiseEndOfDayTriggered();
    EXPECT_EQ(sync->image->color(), kEnd);
    GameEvents::RaiseTimeOfDayChanged(GameTime(9, 0));  // still morning
    headless.Step(70);
    EXPECT_EQ(sync->image->color(), kEnd);
    GameEvents::RaiseTimeOfDayChanged(GameTime(15, 45));
    headless.Step(70);
    EXPECT_EQ(sync->image->color(), kDusk);

    sync->SetEnabled(false);  // no longer listening
    GameEvents::RaiseTimeOfDayChanged(GameTime(19, 0));
    headless.Step(70);
    EXPECT_EQ(sync->image->color(), kDusk);
}

}  // namespace
}  // namespace game
