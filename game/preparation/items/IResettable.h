#pragma once

#include "game/day/ITableItem.h"

namespace game {

// A table object that can be put back into its first state before it returns to the pool; the day's end
// reaches it as a table item.
// The cups and the kettle implement it (DraggableVessel).
class IResettable : public ITableItem {};

}  // namespace game
