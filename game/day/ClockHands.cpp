/*
 * Compares the saved game time with the last one shown and, when they differ, turns each hand by
 * an angle worked out from hour and minute.
 */
#include "game/day/ClockHands.h"

#include "engine/core/RectTransform.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/save/GameDataVersion5.h"

namespace game {

float ClockHands::HourAngle(GameTime time) {
    // At 15:30 this gives 3 * 30 + 30 * 0.5 = 105 degrees.
    return static_cast<float>(time.hour % 12) * 30.0f + static_cast<float>(time.minute) * 0.5f;
}

float ClockHands::MinuteAngle(GameTime time) {
    return static_cast<float>(time.minute) * 6.0f;
}

void ClockHands::Update() {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    const GameTime time = data->GetDayGameTime().time;
    // shown_ starts empty, so the first update with a record sets the hands.
    if (shown_ == time) return;
    shown_ = time;
    // Rotation is counter-clockwise; a clock turns the other way.
    if (hourHand != nullptr) hourHand->SetLocalRotationZ(-HourAngle(time));
    if (minuteHand != nullptr) minuteHand->SetLocalRotationZ(-MinuteAngle(time));
}

}  // namespace game
