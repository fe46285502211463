#pragma once

#include <vector>

namespace game {

class DrinkRecipeScriptableObject;
class IngredientScriptableObject;

// One customer order: the recipe, the optional ingredients chosen for it, and every ingredient of the
// order (primaries first), which sets its price. Built by the day order planner; the records it points to
// belong to the catalogue.
class PickedDrinkRecipe {
public:
    const DrinkRecipeScriptableObject* recipe = nullptr;
    std::vector<const IngredientScriptableObject*> optionalIngredients;
    std::vector<const IngredientScriptableObject*> allIngredients;

    // The summed cost of every ingredient times 8, rounded to a whole number with halves to even; 0 for an
    // order without ingredients.
    float GetPrice() const;
};

}  // namespace game
