/*
 * Runs the game day held in the save record. Step turns real seconds into game minutes since
 * dayStartTime_, kept in gameMinuteAccumulator_, writes the resulting time to the record and
 * passes it on through AnnounceTime. Two latches let the dusk and night backdrops fade in once,
 * not on each step. A jump in time must go through SetDayGameTime, which brings the record, the
 * accumulator and the latches into line.
 */
#include "game/day/DayClock.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"
#include "engine/platform/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/day/LocationManager.h"
#include "game/foundation/runtime/GameEvents.h"
#include "game/foundation/save/DataManager.h"

namespace game {

// Erbil has shorter early days: day 2 lasts 90 s, day 5 lasts 105 s, and from day 7 on it is 120 s
// as elsewhere. The result is never 0, which Step relies on when it divides by it.
int32_t DayClock::GetRealSecondsPerGameDay(int64_t day, Location location) {
    if (location != Location::Erbil) return 120;
    if (day >= 1 && day <= 3) return 90;
    if (day >= 4 && day <= 6) return 105;
    return 120;
}

void DayClock::SetTexts(engine::Text* timeText, engine::Text* calendarDateText) {
    timeText_ = timeText;
    calendarDateText_ = calendarDateText;
    // Forgets what was shown, so the next refresh fills the new texts even if the time has not
    // changed.
    shownTime_.reset();
}

void DayClock::SetNewDayButton(engine::LocalizedText* newDayButtonText, std::string newDayLabel,
                               std::string beginDayLabel) {
    newDayButtonText_ = newDayButtonText;
    newDayLabel_ = std::move(newDayLabel);
    beginDayLabel_ = std::move(beginDayLabel);
}

void DayClock::AddMissingReferences(std::vector<std::string>& missing) const {
    if (timeText_ == nullptr) missing.emplace_back("timeText");
    if (calendarDateText_ == nullptr) missing.emplace_back("calendarDateText");
    if (newDayButtonText_ == nullptr) missing.emplace_back("newDayButtonText");
}

int64_t DayClock::DaySpanMinutes() const {
    return dayEndTime_.GetMinutesIntoDay() - dayStartTime_.GetMinutesIntoDay();
}

void DayClock::ClearBackdropLatches() {
    isDuskTransitionTriggered_ = false;
    isNightTransitionTriggered_ = false;
}

// Returns true once the day's last minute is reached, and goes on doing so until the accumulator
// is set back. It does not look at isTimeProgressing_; whether time runs is for the caller to
// decide.
bool DayClock::Step(float deltaTime) {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return false;
    const DayGameTime current = data->GetDayGameTime();
    realSecondsPerGameDay_ = GetRealSecondsPerGameDay(current.day, data->location);
    // An end before the start counts as an empty day. The clamp below needs an upper bound that is
    // not under 0.
    const float span = static_cast<float>(std::max<int64_t>(0, DaySpanMinutes()));
    // With a span of 720 minutes and 90 real seconds, a second is worth 8 game minutes, so a frame
    // of 0.05 s adds 0.4.
    gameMinuteAccumulator_ += deltaTime * (span / static_cast<float>(realSecondsPerGameDay_));
    // A long frame stops exactly at the span, so the time cannot run past the day's end and the
    // test at the end holds.
    gameMinuteAccumulator_ = std::clamp(gameMinuteAccumulator_, 0.0f, span);

    const float minutes = static_cast<float>(dayStartTime_.GetMinutesIntoDay()) + gameMinuteAccumulator_;
    GameTime now;
    // The cast drops the part of a minute from the saved time, but the accumulator keeps it, so
    // short frames still add up.
    now.SetFromMinutesIntoDay(static_cast<int64_t>(minutes));
    data->SetDayGameTime(DayGameTime(current.day, now.hour, now.minute));
    AnnounceTime();
    return gameMinuteAccumulator_ >= span;
}

// The record must be written before this call, since the texts, the backdrops and the event all
// read the time back from it.
void DayClock::AnnounceTime() {
    RefreshTimeUI();
    RefreshTimeOfDayBackgrounds();
    if (GameDataVersion5* data = DataManager::GameData()) {
        GameEvents::RaiseTimeOfDayChanged(data->GetDayGameTime().time);
    }
}

void DayClock::SetDayGameTime(int64_t day, int64_t hour, int64_t minute) {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    hour = std::clamp<int64_t>(hour, 0, 23);
    minute = std::clamp<int64_t>(minute, 0, 59);
    day = std::max<int64_t>(day, 1);
    data->SetDayGameTime(DayGameTime(day, hour, minute));
    // Cleared before AnnounceTime, so a jump into the evening starts the fades again. This does
    // not hide a backdrop already shown; TransitionFromNightToDay does that.
    ClearBackdropLatches();
    // With a start of 08:00, setting 10:30 gives 630 - 480 = 150 minutes. A time before the start
    // counts as 0, so the next Step goes on from the start.
    gameMinuteAccumulator_ =
        static_cast<float>(std::max<int64_t>(0, hour * 60 + minute - dayStartTime_.GetMinutesIntoDay()));
    AnnounceTime();
}

void DayClock::ResetTimeToBeginningOfDay() {
    if (GameDataVersion5* data = DataManager::GameData()) {
        SetDayGameTime(data->GetDayGameTime().day, dayStartTime_.hour, dayStartTime_.minute);
    }
}

// Changes the record, the texts and the listeners' time, but leaves the accumulator and the
// latches as they were; SetDayGameTime is what resets those.
void DayClock::AdvanceDay() {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    DayGameTime next = data->GetDayGameTime();
    next.AdvanceDay(dayStartTime_);
    data->SetDayGameTime(next);
    RefreshTimeUI();
    GameEvents::RaiseTimeOfDayChanged(next.time);
}

void DayClock::StopAtDayEnd() {
    // Comes before the record check, so time stops even when no record is loaded.
    isTimeProgressing_ = false;
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    const DayGameTime current = data->GetDayGameTime();
    data->SetDayGameTime(DayGameTime(current.day, dayEndTime_.hour, dayEndTime_.minute));
    AnnounceTime();
    RefreshNewDayButtonText();
}

void DayClock::RetryDay() {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    // Goes back to the start of the day before the saved one: 5 becomes 4. On day 1 the result 0
    // is raised to 1 again by SetDayGameTime.
    SetDayGameTime(static_cast<int64_t>(data->GetDayGameTime().day) - 1, dayStartTime_.hour,
                   dayStartTime_.minute);
    TransitionFromNightToDay();
}

bool DayClock::IsBeginningOfDayOfCity() const {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return false;
    const DayGameTime current = data->GetDayGameTime();
    // Compares hours only: with a start of 08:00, day 1 still counts as beginning at 08:59 and no
    // longer at 09:00.
    return current.day == 1 && current.time.hour <= dayStartTime_.hour;
}

void DayClock::RefreshTimeUI() {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    const DayGameTime current = data->GetDayGameTime();
    // Called every running frame: format only when what is shown changes.
    if (shownTime_ == current) return;
    shownTime_ = current;
    if (timeText_ != nullptr) {
        timeText_->SetText(engine::Format("{0:D2}:{1:D2}", current.time.hour, current.time.minute));
    }
    if (calendarDateText_ != nullptr) calendarDateText_->SetText(engine::Format("{0}", current.day));
}

void DayClock::RefreshNewDayButtonText() {
    GameDataVersion5* data = DataManager::GameData();
    if (newDayButtonText_ == nullptr || data == nullptr) return;
    // Erbil keeps the new-day label even on its first morning; the other label is for day 1 of a
    // later city.
    const bool begin = data->location != Location::Erbil && IsBeginningOfDayOfCity();
    newDayButtonText_->SetTerm(begin ? beginDayLabel_ : newDayLabel_);
}

const LocationSceneBinding* DayClock::CurrentBinding() {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return nullptr;
    const LocationManager* locations = LocationManager::Instance();
    const LocationSceneBinding* binding = locations ? locations->GetSceneBinding(data->location) : nullptr;
    if (binding == nullptr) {
        // Every frame asks; one warning per city is enough.
        if (warnedUnboundCity_ != data->location) {
            warnedUnboundCity_ = data->location;
            engine::Log::Warning("No scene binding for the city " + engine::Fmt::Enum(data->location) +
                                 "; its backdrops do not change");
        }
        return nullptr;
    }
    // A city that has a binding again clears the memory, so losing it later is reported anew.
    warnedUnboundCity_.reset();
    return binding;
}

void DayClock::RefreshTimeOfDayBackgrounds() {
    const LocationSceneBinding* binding = CurrentBinding();
    GameDataVersion5* data = DataManager::GameData();
    // Leaves before the latches are set, so a fade that is due still happens once a binding is
    // there.
    if (binding == nullptr || data == nullptr) return;
    const int64_t minutes = data->GetDayGameTime().time.GetMinutesIntoDay();
    // The latch is what keeps the fade from starting again on each step. A jump straight into the
    // night passes both tests and fades in both backdrops.
    if (minutes >= duskStartTime_.GetMinutesIntoDay() && !isDuskTransitionTriggered_) {
        if (binding->duskBackgroundCanvasGroup != nullptr)
            engine::DoFade(*binding->duskBackgroundCanvasGroup, 1, 1);
        isDuskTransitionTriggered_ = true;
    }
    if (minutes >= nightStartTime_.GetMinutesIntoDay() && !isNightTransitionTriggered_) {
        if (binding->nightBackgroundCanvasGroup != nullptr) {
            engine::DoFade(*binding->nightBackgroundCanvasGroup, 1, 1);
        }
        isNightTransitionTriggered_ = true;
    }
}

// Clears dusk at once and returns the night's fade for the caller to follow, or an empty tween
// when there is no binding or no night backdrop.
engine::Tween DayClock::TransitionFromNightToDay() {
    const LocationSceneBinding* binding = CurrentBinding();
    if (binding == nullptr) return {};
    // A fade-in still running would undo the reset.
    if (engine::CanvasGroup* dusk = binding->duskBackgroundCanvasGroup) {
        engine::Tweens::Kill(&dusk->gameObject());
        dusk->SetAlpha(0);
    }
    engine::CanvasGroup* night = binding->nightBackgroundCanvasGroup;
    if (night == nullptr) return {};
    engine::Tweens::Kill(&night->gameObject());
    // A night backdrop that is already clear gets a duration of 0, so nothing waits half a second
    // for a fade that cannot be seen.
    return engine::DoFade(*night, 0, night->alpha() > 0 ? 0.5f : 0.0f);
}

}  // namespace game
