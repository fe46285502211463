#pragma once

#include "game/day/IEndOfDayPanel.h"
#include "game/foundation/runtime/Singleton.h"

namespace game {

// The results of a closed day.
// Still missing: the panel itself, its totals and stars, the refill and its button. Until they exist the
// stand-in does what the button would end with, so the road keeps running: it moves on to the new-day
// screen, and tells the time-of-day colouring that the day ended unless the day failed.
class EndOfDayPanel : public Singleton<EndOfDayPanel>, public IEndOfDayPanel {
public:
    // Closes the day on screen and leads to the next one.
    void Open() override;

    int opens = 0;
};

}  // namespace game
