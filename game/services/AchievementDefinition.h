#pragma once

#include <string>

#include "game/foundation/types/Achievement.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

// One achievement as the scene authors it: its sticker on the end-of-day panel (whose object also carries
// a shadow), the description the achievement popup shows, whether that description stays hidden until
// it is earned, and its identifiers in the stores' game services (only the Android one is reported).
struct AchievementDefinition {
    Achievement achievement = Achievement::None;
    engine::Image* stickerImage = nullptr;
    std::string descriptionKey;
    bool isSecret = false;
    std::string iOSAchievementID;
    std::string androidAchievementID;
    std::string desktopAchievementID;
};

}  // namespace game
