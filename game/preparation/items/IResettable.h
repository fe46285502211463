#pragma once

#include "game/day/ITableItem.h"

namespace game {

// A table object that can be put back into its first state before it returns to the pool; the day's end
// reaches it as a table item.
// Still missing: the table items that implement it (they come with the preparation table).
class IResettable : public ITableItem {};

}  // namespace game
