#pragma once

#include "engine/core/Vector2.h"
#include "game/foundation/types/ScreenID.h"

namespace game {

// One entry of a HUD element's position table: where the element rests while shown on `screenID` (Any:
// every screen without an entry of its own), and the offset that takes it off screen from there.
struct UIPosition {
    ScreenID screenID = ScreenID::Any;
    engine::Vector2 visibleAnchorPosition;
    engine::Vector2 invisibleAnchorPositionOffset;

    // The hidden position: visible position plus offset.
    engine::Vector2 GetInvisibleAnchorPosition() const {
        return visibleAnchorPosition + invisibleAnchorPositionOffset;
    }
};

}  // namespace game
