#pragma once

#include "game/foundation/types/ScreenID.h"

namespace game {

class AnimatedPanel;

// An extra screen id shown by a panel that already exists, so that two screens can share one panel and a
// switch between them moves only the HUD elements. Authored in the scene; `screen` points into it.
struct ScreenAlias {
    ScreenID aliasToScreenID = ScreenID::Any;
    AnimatedPanel* screen = nullptr;
};

}  // namespace game
