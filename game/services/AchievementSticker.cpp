/*
 * Connects the button on the sticker's own object to the achievement popup, passing along the
 * achievement set on this component.
 */
#include "game/services/AchievementSticker.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Text.h"
#include "engine/ui/Button.h"
#include "game/services/AchievementPopupUI.h"

namespace game {

void AchievementSticker::Start() {
    // Without a button on the object no listener is added, and a tap does nothing.
    if (engine::Button* button = gameObject().GetComponent<engine::Button>()) {
        button->onClick().AddListener([this] { OnClicked(); }, this);
    }
}

void AchievementSticker::OnClicked() {
    engine::Log::Info(engine::Format("Sticker button clicked: {0}", achievement));
    if (AchievementPopupUI* popup = AchievementPopupUI::Instance()) {
        popup->OpenAchievementPopupPanel(achievement);
    } else {
        engine::Log::Warning("AchievementSticker: no achievement popup in the scene");
    }
}

}  // namespace game
