#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/services/gameservices/GameServicesClient.h"
#include "game/foundation/types/Achievement.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The achievements screen of the desktop's game services, drawn in the game: every achievement's sticker
// as the services' profile holds it (earned in colour, not yet earned as a silhouette, a secret one
// without its description). Installed as the services' view while it lives; hidden until shown.
class AchievementsScreenUI : public engine::Component {
public:
    struct Tile {
        Achievement achievement = Achievement::None;
        engine::Image* sticker = nullptr;
        engine::Text* description = nullptr;  // carries a LocalizedText
    };
    std::vector<Tile> tiles;

    // Shows the screen with the services' progress (an achievement at 100 is earned).
    void Show(const std::vector<engine::AchievementProgress>& progress);
    void Hide();
    bool isShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
