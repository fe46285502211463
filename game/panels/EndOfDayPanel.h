#pragma once

#include "game/day/IEndOfDayPanel.h"
#include "game/foundation/runtime/Singleton.h"

namespace game {

// The results of a closed day.
// Still missing: the totals, the stars and their animations, the achievements and the next city's unlock.
// This stand-in keeps the panel's flow without them: opening forces the end-of-day screen; once it has
// arrived the day's table is cleared and refilled and, unless the day failed, the time-of-day colouring
// hears that the day ended. Its button leads to the new-day screen.
class EndOfDayPanel : public Singleton<EndOfDayPanel>, public IEndOfDayPanel {
public:
    // Shows the closed day's results (the game manager's close of day).
    void Open() override;
    // The panel's button: notes a failed day in the log, then closes.
    void OnPrepareButtonTapped();
    // Opens the new-day screen.
    void Close();
};

}  // namespace game
