#pragma once
// Tints an image by the time of day: one colour each for morning, dusk and night, eased over 1 s when
// the phase changes, and a fixed tint when a day ends well. The phase thresholds are the game manager's.
// Listens to the time and end-of-day events while enabled. Owns its colour tween.
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/foundation/types/GameTime.h"

namespace engine {
class Image;
}

namespace game {

class ColorSyncToTime : public engine::Component {
public:
    enum class TimeOfDayPhase : int32_t { Morning = 0, Dusk = 1, Night = 2 };

    engine::Image* image = nullptr;
    engine::Color morning = engine::Color::white();
    engine::Color dusk = engine::Color::white();
    engine::Color night = engine::Color::white();
    engine::Color endOfDay = engine::Color::white();
    TimeOfDayPhase currentPhase = TimeOfDayPhase::Morning;
    engine::Tween colorTween;

    // The phase of a clock time by the game manager's dusk and night thresholds (the defaults 15:30 and
    // 18:00 without a game manager).
    static TimeOfDayPhase PhaseOf(GameTime time);
    engine::Color ColorOf(TimeOfDayPhase phase) const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnTimeOfDayChanged(GameTime time);
    void OnEndOfDay();

    uint64_t timeListener_ = 0;
    uint64_t endOfDayListener_ = 0;
};

}  // namespace game
