#pragma once
// Installs the achievements in the main scene: the sign-in manager and the achievement manager with the
// nineteen definitions, their stickers in a strip along the foot of the end-of-day screen (each opens the
// achievement popup), the button that opens the achievements screen, the popup itself and the desktop's
// achievements screen.
#include <vector>

#include "game/foundation/types/Achievement.h"
#include "game/foundation/types/ItemType.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

class AchievementManager;
class AchievementPopupUI;
class AchievementSticker;
class AchievementsScreenUI;
class LoginManager;
class SceneBuilder;

class AchievementsBuilder {
public:
    struct Objects {
        AchievementManager* manager = nullptr;
        LoginManager* login = nullptr;
        std::vector<AchievementSticker*> stickers;  // in definition order
        engine::Object* openButton = nullptr;
        AchievementPopupUI* popup = nullptr;
        AchievementsScreenUI* screen = nullptr;
    };

    // managers: the scene's managers object; endOfDay: the end-of-day screen; popups: the popup layer.
    static Objects Build(SceneBuilder& builder, engine::Object& managers, engine::Object& endOfDay,
                         engine::Object& popups);
    // The achievement that unlocking a table object of this type earns, or None.
    static Achievement ItemAchievement(ItemType type);
};

}  // namespace game
