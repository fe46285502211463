#pragma once

#include "engine/core/Component.h"

namespace game {

// A table object that wears a skin bought in the shop.
// Still missing: the skin lookup and sprite swap; Initialize only records that start-up reached it.
class SkinnableItem : public engine::Component {
public:
    // Applies the equipped skin (start-up).
    void Initialize() { initialized = true; }

    bool initialized = false;
};

}  // namespace game
