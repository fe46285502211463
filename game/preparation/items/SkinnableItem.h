#pragma once

#include "engine/core/Component.h"
#include "game/day/ISkinTarget.h"

namespace game {

// A table object that wears a skin bought in the shop.
// Still missing: the skin lookup and sprite swap; Initialize does nothing yet.
class SkinnableItem : public engine::Component, public ISkinTarget {
public:
    // Applies the equipped skin (start-up).
    void Initialize() override {}
};

}  // namespace game
