#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/day/ISupplyContainer.h"

namespace game {

// An ingredient jar of the table.
// Still missing: units, drags, clumps and the charged refill; RefillOffscreen does nothing yet.
class IngredientContainer : public engine::Component, public ISupplyContainer {
public:
    bool IsInPlay() const override { return gameObject().activeInHierarchy(); }
    // Tops the jar up without showing it (the end of a day); the real one charges the refill.
    void RefillOffscreen() override {}
};

}  // namespace game
