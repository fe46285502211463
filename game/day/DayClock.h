#pragma once
// The current city's day clock: turns real seconds into game minutes while a day runs, writes the time
// and day texts and the new-day button's label, fades the city's dusk and night backdrops in when their
// time comes and back out at a day start, and keeps the current city's entry of the save record in step.
// It owns the four times of a day, the accumulator and the backdrop latches; the texts are the scene's.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/foundation/types/DayGameTime.h"
#include "game/foundation/types/GameTime.h"
#include "game/foundation/types/Location.h"

namespace engine {
class LocalizedText;
class Text;
}  // namespace engine

namespace game {

struct LocationSceneBinding;

class DayClock {
public:
    // Real seconds one day of that city lasts on that story day.
    static int32_t GetRealSecondsPerGameDay(int64_t day, Location location);

    // The scene's texts: the clock and the day number.
    void SetTexts(engine::Text* timeText, engine::Text* calendarDateText);
    // The new-day button's localiser and its two terms.
    void SetNewDayButton(engine::LocalizedText* newDayButtonText, std::string newDayLabel,
                         std::string beginDayLabel);
    engine::Text* timeText() const { return timeText_; }
    // Names of the scene references that are not set.
    void AddMissingReferences(std::vector<std::string>& missing) const;

    GameTime DayStartTime() const { return dayStartTime_; }
    GameTime DayEndTime() const { return dayEndTime_; }
    GameTime DuskStartTime() const { return duskStartTime_; }
    GameTime NightStartTime() const { return nightStartTime_; }
    // Minutes from the day's start to its end.
    int64_t DaySpanMinutes() const;

    int32_t realSecondsPerGameDay() const { return realSecondsPerGameDay_; }
    float gameMinuteAccumulator() const { return gameMinuteAccumulator_; }
    void SetGameMinuteAccumulator(float minutes) { gameMinuteAccumulator_ = minutes; }
    bool isTimeProgressing() const { return isTimeProgressing_; }
    void SetTimeProgressing(bool progressing) { isTimeProgressing_ = progressing; }
    bool isDuskTransitionTriggered() const { return isDuskTransitionTriggered_; }
    bool isNightTransitionTriggered() const { return isNightTransitionTriggered_; }
    // Clears both backdrop latches (a new day).
    void ClearBackdropLatches();

    // One running frame of the clock; true when it reached the day's end in this frame.
    bool Step(float deltaTime);
    // Sets the current city's day and clock (clamped) and the accumulator to match.
    void SetDayGameTime(int64_t day, int64_t hour, int64_t minute);
    // The current day again, at the day's start.
    void ResetTimeToBeginningOfDay();
    // The next day of the current city (at most 15) at the day's start.
    void AdvanceDay();
    // Stops the clock and puts the current city at the day's end.
    void StopAtDayEnd();
    // Steps the day counter back (not below 1) at the day's start and fades back to morning.
    void RetryDay();
    // The current city is at day 1 and its clock's hour has not passed the start hour.
    bool IsBeginningOfDayOfCity() const;
    // Writes the current city's clock ("07:38") and day to their texts.
    void RefreshTimeUI();
    // Labels the new-day button for a city's first day or for the next day.
    void RefreshNewDayButtonText();
    // Fades the dusk and night backdrops in once each when their time has come.
    void RefreshTimeOfDayBackgrounds();
    // Hides the dusk backdrop at once; the returned tween fades the night backdrop out (inert when the
    // city has no backdrops).
    engine::Tween TransitionFromNightToDay();

private:
    const LocationSceneBinding* CurrentBinding();
    // Texts, backdrops and the time-of-day event after the clock changed.
    void AnnounceTime();

    int32_t realSecondsPerGameDay_ = 240;
    float gameMinuteAccumulator_ = 0;
    GameTime dayStartTime_{7, 30};
    GameTime dayEndTime_{20, 0};
    GameTime duskStartTime_{15, 30};
    GameTime nightStartTime_{18, 0};
    bool isTimeProgressing_ = false;
    bool isDuskTransitionTriggered_ = false;
    bool isNightTransitionTriggered_ = false;
    engine::Text* timeText_ = nullptr;
    engine::Text* calendarDateText_ = nullptr;
    engine::LocalizedText* newDayButtonText_ = nullptr;
    std::string newDayLabel_;
    std::string beginDayLabel_;
    std::optional<Location> warnedUnboundCity_;
    std::optional<DayGameTime> shownTime_;  // what the time and day texts show
};

}  // namespace game
