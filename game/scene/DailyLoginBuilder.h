#pragma once
// Builds the daily-login popup (a dimmed screen with a panel of seven day cards, the claim-or-close
// button with its claim prompt and its countdown), its reward entry template and icons, the seven-day
// reward table, and the chest button on the new-day screen that opens the popup.
#include <vector>

#include "game/day/CheckInRewardsList.h"

namespace engine {
class Button;
class CanvasGroup;
class Object;
}  // namespace engine

namespace game {

class DailyLoginUI;
class GameManager;
class SceneBuilder;

class DailyLoginBuilder {
public:
    struct Objects {
        engine::CanvasGroup* popup = nullptr;
        engine::Button* openButton = nullptr;  // on the new-day screen; may be absent
    };

    // The popup on parent, the open button on the new-day screen (when given); hands the reward table to
    // the game manager.
    static Objects Build(SceneBuilder& builder, engine::Object& parent, engine::Object* newDayScreen,
                         DailyLoginUI& popup, GameManager& game);
    // The seven days' rewards.
    static std::vector<CheckInRewardsList> LoginRewards();
};

}  // namespace game
