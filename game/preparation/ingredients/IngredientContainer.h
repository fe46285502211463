#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/day/ISupplyContainer.h"
#include "game/foundation/types/Ingredient.h"

namespace game {

// An ingredient jar of the table; the table's recipe query reads which ingredient it holds.
// Still missing: units, drags, clumps and the charged refill; RefillOffscreen does nothing yet.
class IngredientContainer : public engine::Component, public ISupplyContainer {
public:
    Ingredient ingredient = Ingredient::HotWater;

    bool IsInPlay() const override { return gameObject().activeInHierarchy(); }
    // Tops the jar up without showing it (the end of a day); the real one charges the refill.
    void RefillOffscreen() override {}
};

}  // namespace game
