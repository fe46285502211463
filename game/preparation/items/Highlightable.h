#pragma once

#include "engine/core/Component.h"
#include "game/day/IHighlightTarget.h"

namespace game {

// Marks a table object that can be drawn to the player's attention.
// Still missing: the glow itself and the drag-match conditions; this stand-in shows nothing.
class Highlightable : public engine::Component, public IHighlightTarget {
public:
    // Asks for the object to be highlighted.
    void Highlight() override {}
};

}  // namespace game
