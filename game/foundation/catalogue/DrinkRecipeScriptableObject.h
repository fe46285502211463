#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/foundation/catalogue/CatalogueJson.h"
#include "game/foundation/catalogue/CatalogueTypes.h"
#include "game/foundation/types/Container.h"
#include "game/foundation/types/Drink.h"
#include "game/foundation/types/Location.h"
#include "game/foundation/types/ShopItemID.h"

namespace game {

class IngredientScriptableObject;

struct PrimaryIngredient {
    const IngredientScriptableObject* ingredientScriptableObject = nullptr;
};

struct OptionalIngredient {
    const IngredientScriptableObject* ingredientScriptableObject = nullptr;
};

// How often a drink is ordered in one city, relative to the city's other drinks.
struct CityDrinkWeight {
    Location location = Location::Erbil;
    float weight = 1.0f;

    void Read(CatalogueReader& reader, const CatalogueJson& object);
};

// One drink recipe: the required and optional ingredients, the cup it is served in, where it is ordered
// and how it looks in cups, vessels, order cards and the recipe book. Recipe matching walks the recipes in
// catalogue order, so the order of the records is part of the content.
class DrinkRecipeScriptableObject {
public:
    std::string key;  // the record's id in the catalogue files
    LocalizationTerm recipeName;
    Drink drink = Drink::Goo;
    Container defaultDrinkContainer = Container::Zimbrel;
    std::vector<PrimaryIngredient> primaryIngredients;
    std::vector<OptionalIngredient> optionalIngredients;
    bool isOrderable = true;
    std::vector<CityDrinkWeight> cityWeights;
    SpriteId orderTypeUISprite;
    SpriteId orderLiquidSpriteZimbrel;
    SpriteId orderLiquidSpriteZimbrelWithHandle;
    engine::Color liquidColor = engine::Color::white();
    engine::Color liquidColorCup = engine::Color::white();
    SpriteId recipeBookSprite;
    LocalizationTerm recipeBookDescription;
    std::vector<SpriteId> overpouringSprites;

    // Reads the record (key and drink required) and resolves its ingredients; at most five primaries.
    void Read(CatalogueReader& reader, const CatalogueJson& object);
    // True when every primary ingredient is unlocked; true for a recipe without primary ingredients.
    bool IsUnlocked(const std::vector<ShopItemID>& unlockedShopItems) const;
    // The cups the recipe needs on the table: exactly its default cup.
    std::array<Container, 1> GetRequiredContainers() const { return {defaultDrinkContainer}; }
    // A new list of the optional ingredients whose shop item is unlocked, in recipe order.
    std::vector<OptionalIngredient> GetOrderableOptionalIngredients(
        const std::vector<ShopItemID>& unlockedShopItems) const;
    // The weight of the first entry for the city; 0 when the city has none.
    float GetWeightForLocation(Location location) const;
};

}  // namespace game
