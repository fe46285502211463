/*
 * Shows a day card's state by switching its boxes: a waiting reward shows the locked box together
 * with today's mark.
 */
#include "game/panels/DailyLoginCardUI.h"

#include "engine/core/Object.h"

namespace game {

void DailyLoginCardUI::RefreshUI() {
    const bool claimed = state == DailyLoginCardUIState::Claimed;
    if (lockedBox != nullptr) lockedBox->SetActive(!claimed);
    if (unblockedBox != nullptr) unblockedBox->SetActive(claimed);
    if (todayBox != nullptr) todayBox->SetActive(state == DailyLoginCardUIState::NotClaimed);
}

}  // namespace game
