/*
 * Sorts the game time into three phases and gives an image the colour of the current one. Start
 * sets that colour at once from the saved time; later time events ease to a new colour when the
 * phase differs from currentPhase. The end-of-day tint leaves currentPhase alone, so it stays
 * until a time event brings another phase.
 */
#include "game/day/ColorSyncToTime.h"

#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/Image.h"
#include "game/day/GameManager.h"
#include "game/foundation/runtime/GameEvents.h"
#include "game/foundation/save/DataManager.h"

namespace game {

ColorSyncToTime::TimeOfDayPhase ColorSyncToTime::PhaseOf(GameTime time) {
    const GameManager* game = GameManager::Instance();
    const int64_t nightStart = (game ? game->NightStartTime() : GameTime(18, 0)).GetMinutesIntoDay();
    const int64_t duskStart = (game ? game->DuskStartTime() : GameTime(15, 30)).GetMinutesIntoDay();
    const int64_t minutes = time.GetMinutesIntoDay();
    // The later threshold is tested first, since a night time has passed both. By the defaults
    // 15:29 is Morning, 15:30 Dusk and 18:00 Night.
    if (minutes >= nightStart) return TimeOfDayPhase::Night;
    if (minutes >= duskStart) return TimeOfDayPhase::Dusk;
    return TimeOfDayPhase::Morning;
}

engine::Color ColorSyncToTime::ColorOf(TimeOfDayPhase phase) const {
    switch (phase) {
        case TimeOfDayPhase::Dusk:
            return dusk;
        case TimeOfDayPhase::Night:
            return night;
        default:
            return morning;
    }
}

void ColorSyncToTime::OnEnable() {
    timeListener_ =
        GameEvents::TimeOfDayChanged.AddListener([this](GameTime t) { OnTimeOfDayChanged(t); }, this);
    endOfDayListener_ = GameEvents::EndOfDayTriggered.AddListener([this] { OnEndOfDay(); }, this);
}

void ColorSyncToTime::OnDisable() {
    GameEvents::TimeOfDayChanged.RemoveListener(timeListener_);
    GameEvents::EndOfDayTriggered.RemoveListener(endOfDayListener_);
}

void ColorSyncToTime::Start() {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    currentPhase = PhaseOf(data->GetDayGameTime().time);
    if (image != nullptr) image->SetColor(ColorOf(currentPhase));
}

void ColorSyncToTime::OnTimeOfDayChanged(GameTime time) {
    const TimeOfDayPhase phase = PhaseOf(time);
    // The running clock raises this event from each step; without this test the tween would
    // restart each time.
    if (phase == currentPhase) return;
    currentPhase = phase;
    // Stops the older tween so that two do not drive the same image.
    colorTween.Kill();
    if (image != nullptr) colorTween = engine::DoColor(*image, ColorOf(phase), 1.0f);
}

void ColorSyncToTime::OnEndOfDay() {
    colorTween.Kill();
    if (image != nullptr) image->SetColor(endOfDay);
}

}  // namespace game
