/*
 * Shows or hides the gas indicator by the first flag and ignores the second.
 */
#include "game/preparation/heating/CoffeePanMiniGame.h"

#include "engine/core/Object.h"

namespace game {

void CoffeePanMiniGame::ShowGas(bool lit, bool) {
    if (coffeePanMiniGameGasOnIndicator != nullptr) coffeePanMiniGameGasOnIndicator->SetActive(lit);
}

}  // namespace game
