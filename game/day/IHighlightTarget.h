#pragma once

namespace game {

// A table object that can draw the player's attention (a newly unlocked item as the table opens).
// Implemented by a component of the preparation table; the day finds it on an unlockable item's object.
class IHighlightTarget {
public:
    virtual ~IHighlightTarget() = default;
    virtual void Highlight() = 0;
};

}  // namespace game
