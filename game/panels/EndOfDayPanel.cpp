#include "game/panels/EndOfDayPanel.h"

#include "game/day/GameManager.h"
#include "game/foundation/runtime/GameEvents.h"
#include "game/screens/UIManager.h"

namespace game {

void EndOfDayPanel::Open() {
    ++opens;
    // Forced, as the real panel's own screen change is: a transition may still be running at the close.
    if (UIManager* ui = UIManager::Instance()) ui->OpenScreen(ScreenID::NewDay, true);
    const GameManager* manager = GameManager::Instance();
    if (manager != nullptr && !manager->IsFailedDay()) GameEvents::RaiseEndOfDayTriggered();
}

}  // namespace game
