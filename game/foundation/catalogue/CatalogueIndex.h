#pragma once

#include "game/foundation/catalogue/CatalogueKeyIndex.h"

namespace game {

struct CustomerPresetScriptableObject;
class DrinkRecipeScriptableObject;
class IngredientScriptableObject;
class ShopBaseScriptableObject;
class SkinScriptableObject;

// The records read so far, by key: a record may refer only to records of the files read before its own
// (and a bundle to any entry of its file, resolved once the whole file is read).
struct CatalogueIndex {
    CatalogueKeyIndex<SkinScriptableObject> skins;
    CatalogueKeyIndex<ShopBaseScriptableObject> shopEntries;
    CatalogueKeyIndex<IngredientScriptableObject> ingredients;
    CatalogueKeyIndex<DrinkRecipeScriptableObject> recipes;
    CatalogueKeyIndex<CustomerPresetScriptableObject> presets;
};

}  // namespace game
