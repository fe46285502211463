/*
 * Prices an order from its ingredients' costs: costs of 0.25 and 0.5 sum to 0.75, giving a price
 * of 6.
 */
#include "game/preparation/judging/PickedDrinkRecipe.h"

#include <cmath>

#include "game/foundation/catalogue/IngredientScriptableObject.h"

namespace game {

float PickedDrinkRecipe::GetPrice() const {
    constexpr float PricePerCost = 8.0f;
    float sum = 0.0f;
    for (const IngredientScriptableObject* ingredient : allIngredients) sum += ingredient->cost;
    return std::nearbyint(sum * PricePerCost);
}

}  // namespace game
