#pragma once

#include "engine/core/Component.h"

namespace game {

// The achievements button: a tap on the button of its own object opens the game services' achievements
// screen through the achievement manager.
class OpenAchievementsButton : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
