#pragma once

#include "game/foundation/Singleton.h"

namespace game {

// The results of a closed day.
// Still missing: the panel, its totals and stars, the refill and its button; this stand-in counts opens.
class EndOfDayPanel : public Singleton<EndOfDayPanel> {
public:
    // Shows the day's results.
    void Open() { ++opens; }

    int opens = 0;
};

}  // namespace game
