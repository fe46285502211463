/*
 * Reads ingredients from JSON, links each to the shop item that makes it available, and answers
 * whether it is unlocked and which containers take it. The link is looked up in the reader's
 * index, so the shop entries must be loaded before the ingredients.
 */
#include "game/foundation/catalogue/IngredientScriptableObject.h"

#include <algorithm>

#include "game/foundation/catalogue/CatalogueIndex.h"
#include "game/foundation/catalogue/CatalogueReader.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"

namespace game {

bool IngredientScriptableObject::IsUnlocked(const std::vector<ShopItemID>& unlockedShopItems) const {
    return shopItem != nullptr && shopItem->IsUnlocked(unlockedShopItems);
}

bool IngredientScriptableObject::IsAllowedIn(Container container) const {
    return std::find(allowedIn.begin(), allowedIn.end(), container) != allowedIn.end();
}

void IngredientScriptableObject::Read(CatalogueReader& reader, const CatalogueJson& object) {
    key = reader.Key(object);
    reader.Read(object, "ingredientName", ingredientName);
    reader.ReadRequired(object, "ingredient", ingredient);
    reader.Read(object, "form", form);
    reader.ReadSprite(object, "ingredientSingularSprite", ingredientSingularSprite);
    reader.ReadSprite(object, "ingredientCardSprite", ingredientCardSprite);
    reader.ReadSprite(object, "ingredientImageSprite", ingredientImageSprite);
    // An absent field keeps the default, Kettle alone; a present list replaces it, and an empty
    // one leaves the ingredient allowed nowhere.
    reader.Read(object, "allowedIn", allowedIn);
    reader.Read(object, "cost", cost);
    reader.Read(object, "isIngredientMainlyPrimary", isIngredientMainlyPrimary);
    const ShopBaseScriptableObject* entry = reader.index().shopEntries.Resolve(
        reader, "shopItem", reader.Reference(object, "shopItem"), "a shop entry");
    // The index hands out base-class pointers, so the cast yields nullptr for an entry of another
    // kind, which is then refused by name.
    shopItem = dynamic_cast<const ShopItemScriptableObject*>(entry);
    if (shopItem == nullptr)
        reader.Fail("field 'shopItem' names '" + entry->key + "', which is not a shop item");
}

}  // namespace game
