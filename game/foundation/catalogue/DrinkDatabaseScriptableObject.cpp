/*
 * Finds an ingredient's record by a linear search in list order, so with duplicates the earlier
 * record wins; the listed pointers must not be null.
 */
#include "game/foundation/catalogue/DrinkDatabaseScriptableObject.h"

#include "game/foundation/catalogue/IngredientScriptableObject.h"

namespace game {

const IngredientScriptableObject* DrinkDatabaseScriptableObject::GetIngredientScriptableObjectFromIngredient(
    Ingredient ingredient) const {
    for (const IngredientScriptableObject* record : ingredientScriptableObjects) {
        if (record->ingredient == ingredient) return record;
    }
    return nullptr;
}

}  // namespace game
