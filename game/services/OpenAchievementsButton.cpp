/*
 * Connects the button on its own object to the achievement manager, which is looked up at the tap,
 * so without a manager the tap does nothing.
 */
#include "game/services/OpenAchievementsButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/services/AchievementManager.h"

namespace game {

void OpenAchievementsButton::Start() {
    if (engine::Button* button = gameObject().GetComponent<engine::Button>()) {
        button->onClick().AddListener(
            [] {
                if (AchievementManager* achievements = AchievementManager::Instance())
                    achievements->OpenAchievements();
            },
            this);
    }
}

}  // namespace game
