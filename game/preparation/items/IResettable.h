#pragma once

namespace game {

// A table object that can be put back into its first state before it returns to the pool.
// Still missing: the table items that implement it (they come with the preparation table).
class IResettable {
public:
    virtual ~IResettable() = default;
    // Back to the state the object had when it was first taken from the pool.
    virtual void ResetState() = 0;
};

}  // namespace game
