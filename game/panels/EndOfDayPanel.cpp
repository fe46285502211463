#include "game/panels/EndOfDayPanel.h"

#include "engine/core/Log.h"
#include "engine/platform/Text.h"
#include "game/day/GameManager.h"
#include "game/day/IAchievements.h"
#include "game/foundation/runtime/GameEvents.h"
#include "game/screens/UIManager.h"

namespace game {

void EndOfDayPanel::Open() {
    const GameManager* game = GameManager::Instance();
    // Read once, as the panel opens: the retry has already stepped the day back.
    const bool failed = game == nullptr || game->IsFailedDay();
    // New achievements' stickers start locked and pop once the panel is up.
    if (IAchievements* achievements = IAchievements::Current()) achievements->RefreshAchievementStickers();
    auto arrived = [failed] {
        if (GameManager* g = GameManager::Instance()) g->ResetAndRefillItems();
        if (IAchievements* achievements = IAchievements::Current())
            achievements->AnimateUnlockedAchievements();
        if (!failed) GameEvents::RaiseEndOfDayTriggered();
    };
    // Forced: the close may come while another change still runs.
    UIManager* ui = UIManager::Instance();
    engine::Sequence screen = ui != nullptr ? ui->OpenScreen(ScreenID::EndOfDay, true) : engine::Sequence{};
    if (screen.IsActive()) {
        screen.AppendCallback(arrived);
    } else {
        arrived();  // already on show
    }
}

void EndOfDayPanel::OnPrepareButtonTapped() {
    const GameManager* game = GameManager::Instance();
    if (game != nullptr && game->IsFailedDay()) {
        engine::Log::Info(
            engine::Format("Day failed with Start count: {0}, Also day was reset", game->GetStarCount()));
    }
    Close();
}

void EndOfDayPanel::Close() {
    if (UIManager* ui = UIManager::Instance()) ui->OpenScreen(ScreenID::NewDay, false);
}

}  // namespace game
