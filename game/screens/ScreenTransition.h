#pragma once

#include <string>

#include "game/foundation/types/ScreenID.h"
#include "game/screens/FadeStyle.h"
#include "game/screens/TransitionDirection.h"

namespace game {

// How the panel of `toScreenID` comes in when it is opened from `fromScreenID` (Any: from any screen
// without an entry of its own). `name` is a label for whoever authors the scene; the game never reads it.
struct ScreenTransition {
    std::string name;
    ScreenID fromScreenID = ScreenID::Any;
    ScreenID toScreenID = ScreenID::Any;
    TransitionDirection transitionDirection = TransitionDirection::ToRight;
    FadeStyle fadeStyle = FadeStyle::None;
};

}  // namespace game
