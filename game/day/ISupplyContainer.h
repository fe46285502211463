#pragma once

namespace game {

// An ingredient container of the table as the day's end sees it: it is topped up off screen (the
// container charges the refill) when it is in play. Implemented by the preparation table's containers.
class ISupplyContainer {
public:
    virtual ~ISupplyContainer() = default;
    // True when the container stands on the table (its object is active).
    virtual bool IsInPlay() const = 0;
    // Tops the container up without showing it.
    virtual void RefillOffscreen() = 0;
};

}  // namespace game
