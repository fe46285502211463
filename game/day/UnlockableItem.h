#pragma once

#include "engine/core/Component.h"
#include "game/foundation/types/ItemType.h"

namespace game {

// A table object that is shown once a shop item unlocks its item type.
// Still missing: showing or hiding by the owned shop items, the unlock event and its achievement;
// Initialize does nothing yet.
class UnlockableItem : public engine::Component {
public:
    // Shows the object when its type is owned (start-up).
    void Initialize() {}

    ItemType type{};
};

}  // namespace game
