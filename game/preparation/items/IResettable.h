#pragma once

#include "game/day/ITableItem.h"

namespace game {

// A table object that can be put back into its first state before it returns to the pool; the day's end
// reaches it as a table item.
// The cups implement it now (DraggableVessel); the kettle and milk pan follow.
class IResettable : public ITableItem {};

}  // namespace game
