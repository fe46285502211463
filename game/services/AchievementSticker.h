#pragma once

#include "engine/core/Component.h"
#include "game/foundation/types/Achievement.h"

namespace game {

// One achievement's sticker: a tap on the button of its own object opens the achievement popup for it.
// Its look (locked or earned) is the achievement manager's.
class AchievementSticker : public engine::Component {
public:
    Achievement achievement = Achievement::None;

    void OnClicked();

protected:
    void Start() override;
};

}  // namespace game
