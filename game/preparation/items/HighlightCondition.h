#pragma once
// The authored rule of a drop target: for which dragged items (type, where the drag began, exact state)
// it lights up, and where its own item must stand (and, when asked, in which exact state).
#include <vector>

#include "game/foundation/types/ItemLocation.h"
#include "game/foundation/types/ItemState.h"
#include "game/foundation/types/ItemType.h"

namespace game {

struct DraggedItemCondition {
    ItemType draggedItemType = static_cast<ItemType>(0);
    ItemLocation draggedItemLocationIs = ItemLocation::Anywhere;
    ItemState draggedItemStateIs = ItemState::None;
};

struct HighlightCondition {
    std::vector<DraggedItemCondition> whenItemsAreDragged;
    ItemLocation currentItemLocationIs = ItemLocation::Anywhere;
    ItemState currentItemStateIs = ItemState::None;
    bool accountCurrentItemState = false;
};

}  // namespace game
