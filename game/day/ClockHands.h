#pragma once
// Turns the HUD clock's two hands to the game time of the current city: the minute hand once round an
// hour, the hour hand once round twelve hours. It reads the saved time each frame and moves the hands only
// when the minute changes. Points at hand rectangles it does not own.
#include <optional>

#include "engine/core/Component.h"
#include "game/foundation/types/GameTime.h"

namespace engine {
class RectTransform;
}

namespace game {

class ClockHands : public engine::Component {
public:
    engine::RectTransform* hourHand = nullptr;
    engine::RectTransform* minuteHand = nullptr;

    // The hands' turn from twelve o'clock, clockwise in degrees.
    static float HourAngle(GameTime time);
    static float MinuteAngle(GameTime time);

    void Update() override;

private:
    std::optional<GameTime> shown_;
};

}  // namespace game
