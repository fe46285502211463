#pragma once

namespace game {

// A table object spawned during a day that can be put back into its first state before it returns to
// the pool at the day's end. Implemented by the preparation table's resettable items.
class ITableItem {
public:
    virtual ~ITableItem() = default;
    // Back to the state the object had when it was first taken from the pool.
    virtual void ResetState() = 0;
};

}  // namespace game
