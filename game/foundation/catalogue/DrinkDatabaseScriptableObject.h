#pragma once

#include <vector>

#include "game/foundation/types/Ingredient.h"

namespace game {

class DrinkRecipeScriptableObject;
class IngredientScriptableObject;

// The drinks side of the catalogue: every ingredient, every recipe in matching order, and the goo recipe
// that a cup matching no recipe is judged as. The records themselves belong to the Catalogue.
class DrinkDatabaseScriptableObject {
public:
    std::vector<const IngredientScriptableObject*> ingredientScriptableObjects;
    std::vector<const DrinkRecipeScriptableObject*> drinkRecipeScriptableObjects;
    const DrinkRecipeScriptableObject* greenGooDrinkRecipe = nullptr;

    // The first ingredient record of that ingredient, or nullptr.
    const IngredientScriptableObject* GetIngredientScriptableObjectFromIngredient(
        Ingredient ingredient) const;
};

}  // namespace game
