/*
 * Shows the game services' own record of progress on the screen's tiles. Awake installs a callback
 * as the services' achievements view; when the services call it, Show colours each tile and brings
 * the screen up. What counts as earned comes from the progress passed in, not from the save
 * record, so the two may differ while a report has not gone through.
 */
#include "game/services/AchievementsScreenUI.h"

#include <algorithm>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/AchievementManager.h"
#include "game/services/AchievementPopupUI.h"

namespace game {

namespace {

// An identifier that is absent from the progress list counts as not earned, and so does one at 99.
bool Earned(const std::vector<engine::AchievementProgress>& progress, const std::string& id) {
    return std::any_of(progress.begin(), progress.end(), [&id](const engine::AchievementProgress& p) {
        return p.id == id && p.percent >= 100;
    });
}

}  // namespace

void AchievementsScreenUI::Awake() {
    // The services keep the callback, so it holds a handle and does nothing once the screen is
    // gone.
    engine::Handle<AchievementsScreenUI> self(this);
    engine::GameServicesClient::Current().SetAchievementsView(
        [self](const std::vector<engine::AchievementProgress>& progress) {
            if (AchievementsScreenUI* screen = self.Get()) screen->Show(progress);
        });
}

void AchievementsScreenUI::OnDestroy() {
    engine::GameServicesClient::Current().SetAchievementsView({});
}

void AchievementsScreenUI::Show(const std::vector<engine::AchievementProgress>& progress) {
    const AchievementManager* achievements = AchievementManager::Instance();
    for (const Tile& tile : tiles) {
        const AchievementDefinition* definition =
            achievements != nullptr ? achievements->GetAchievementDefinition(tile.achievement) : nullptr;
        // Such a tile keeps its previous look. Without an achievement manager that holds for each
        // tile, but the screen still opens.
        if (definition == nullptr || tile.sticker == nullptr) continue;
        // Progress is matched by the Android identifier, the same one the manager reports under.
        const bool earned = Earned(progress, definition->androidAchievementID);
        tile.sticker->SetColor(AchievementPopupUI::ThumbnailColor(earned));
        engine::LocalizedText* text =
            tile.description != nullptr ? tile.description->gameObject().GetComponent<engine::LocalizedText>()
                                        : nullptr;
        if (text != nullptr) text->SetTerm(AchievementPopupUI::DescriptionTerm(*definition, earned));
    }
    gameObject().SetActive(true);
    gameObject().SetAsLastSibling();
}

void AchievementsScreenUI::Hide() {
    gameObject().SetActive(false);
}

bool AchievementsScreenUI::isShown() const {
    return gameObject().activeSelf();
}

}  // namespace game
