#pragma once

#include <string>
#include <vector>

#include "game/foundation/catalogue/CatalogueJson.h"
#include "game/foundation/catalogue/CatalogueTypes.h"
#include "game/foundation/types/Container.h"
#include "game/foundation/types/Ingredient.h"
#include "game/foundation/types/IngredientForm.h"
#include "game/foundation/types/ShopItemID.h"

namespace game {

class ShopItemScriptableObject;

// One ingredient of the catalogue: what it is, how it looks, which vessels take it, what a unit costs and
// which shop item makes it available. Owned by the Catalogue; everything else holds const pointers.
class IngredientScriptableObject {
public:
    std::string key;  // the record's id in the catalogue files
    std::string ingredientName;
    Ingredient ingredient = Ingredient::HotWater;
    IngredientForm form = IngredientForm::Solid;
    SpriteId ingredientSingularSprite;
    SpriteId ingredientCardSprite;
    SpriteId ingredientImageSprite;
    std::vector<Container> allowedIn{Container::Kettle};
    float cost = 1.0f;
    bool isIngredientMainlyPrimary = false;
    const ShopItemScriptableObject* shopItem = nullptr;

    // Reads the record (key and ingredient required) and resolves its shop item.
    void Read(CatalogueReader& reader, const CatalogueJson& object);
    // True when its shop item is among the unlocked entries (false without a shop item).
    bool IsUnlocked(const std::vector<ShopItemID>& unlockedShopItems) const;
    // True when `allowedIn` lists the container.
    bool IsAllowedIn(Container container) const;
};

}  // namespace game
