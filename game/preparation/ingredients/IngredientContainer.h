#pragma once

#include "engine/core/Component.h"

namespace game {

// An ingredient jar of the table.
// Still missing: units, drags, clumps and the charged refill; RefillOffscreen only counts the calls.
class IngredientContainer : public engine::Component {
public:
    // Tops the jar up without showing it (the end of a day); the real one charges the refill.
    void RefillOffscreen() { ++refills; }

    int refills = 0;
};

}  // namespace game
