#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks a table object that can be drawn to the player's attention.
// Still missing: the glow itself and the drag-match conditions; this stand-in only counts requests.
class Highlightable : public engine::Component {
public:
    // Asks for the object to be highlighted.
    void Highlight() { ++highlightRequests; }

    int highlightRequests = 0;
};

}  // namespace game
