/*
 * Builds a self-contained drinks catalogue in memory, linked by plain pointers: recipes point to
 * ingredients, ingredients to their shop items, and the database to both. The constructor makes
 * the ingredients first, then the recipes that use them, and fills the database last from the
 * finished containers. The struct owns every object, so it must outlive whatever holds its
 * database or pointers.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/foundation/catalogue/DrinkDatabaseScriptableObject.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"

namespace game::testing {

// A small drinks catalogue of its own, so a test sets weights, unlocks and ingredient counts freely:
// black tea (Erbil 3), green tea (Erbil 1), coffee (Erbil 1, China 1), lemon basrai (Erbil 1, Baghdad 2),
// each with hot water and its leaves or fruit as primaries and a few extras. Every ingredient has its own
// shop item; Unlocked() lists them all but cinnamon.
struct TestDrinks {
    // Anything a test makes later with MakeIngredient or MakeRecipe is owned here too but is not
    // in the database until the test pushes it there, since the two loops at the end run only
    // once.
    TestDrinks() {
        water = &MakeIngredient("Hot Water", game::Ingredient::HotWater, ShopItemID::Samovar);
        leaves = &MakeIngredient("Black Tea", game::Ingredient::BlackTeaLeaves, ShopItemID::BlackTeaLeaves);
        green = &MakeIngredient("Green Tea", game::Ingredient::GreenTeaLeaves, ShopItemID::GreenTeaLeaves);
        coffee = &MakeIngredient("Coffee", game::Ingredient::Coffee, ShopItemID::Zimbrel);
        lemon = &MakeIngredient("Lemon", game::Ingredient::LemonBasrai, ShopItemID::LemoBasrai);
        cardamom = &MakeIngredient("Cardamom", game::Ingredient::Cardamom, ShopItemID::Cardamom);
        // The shop item need not share the ingredient's name: mint hangs on MilkJar, saffron on
        // Flower and coffee on Zimbrel. A test that locks an ingredient has to leave out the id
        // given here.
        mint = &MakeIngredient("Mint", game::Ingredient::Mint, ShopItemID::MilkJar);
        sugar = &MakeIngredient("Sugar", game::Ingredient::Sugar, ShopItemID::Sugar);
        saffron = &MakeIngredient("Saffron", game::Ingredient::Saffron, ShopItemID::Flower);
        cinnamon = &MakeIngredient("Cinnamon", game::Ingredient::CinnamomumStick, ShopItemID::Cinnamon);
        // Black tea is the one recipe with cinnamon among its extras, so with Unlocked() it has a
        // locked extra while the other three are fully available. In Erbil the weights are 3, 1, 1
        // and 1, so black tea holds 3 of 6.
        blackTea = &MakeRecipe(Drink::BlackTea, {leaves, water}, {cardamom, mint, sugar, cinnamon},
                               {{Location::Erbil, 3}});
        greenTea = &MakeRecipe(Drink::GreenTea, {green, water}, {mint, saffron}, {{Location::Erbil, 1}});
        // Coffee is the only recipe with a weight for China, as lemon basrai is for Baghdad, so
        // those cities have a single candidate.
        coffeeRecipe = &MakeRecipe(Drink::Coffee, {coffee, water}, {cardamom},
                                   {{Location::Erbil, 1}, {Location::China, 1}});
        lemonBasrai = &MakeRecipe(Drink::LemonBasrai, {lemon, water}, {sugar},
                                  {{Location::Erbil, 1}, {Location::Baghdad, 2}});
        for (const auto& r : recipes) database.drinkRecipeScriptableObjects.push_back(&r);
        for (const auto& i : ingredients) database.ingredientScriptableObjects.push_back(&i);
    }

    // Every shop item but cinnamon's.
    std::vector<ShopItemID> Unlocked() const {
        // Ten ingredients give ten shop items, so nine ids come back, in the order the ingredients
        // were made.
        std::vector<ShopItemID> out;
        for (const auto& item : shopItems) {
            if (item.id != ShopItemID::Cinnamon) out.push_back(item.id);
        }
        return out;
    }
    // Lists the four built-in recipes in the order they were made; recipes a test adds are left
    // out.
    std::vector<const DrinkRecipeScriptableObject*> All() const {
        return {blackTea, greenTea, coffeeRecipe, lemonBasrai};
    }

    // The shop item is made first so that the ingredient can point to it. The returned reference
    // is not const, so a caller can still adjust the cost of 1 or any other field.
    IngredientScriptableObject& MakeIngredient(const char* name, game::Ingredient kind, ShopItemID item) {
        ShopItemScriptableObject& shop = shopItems.emplace_back();
        shop.id = item;
        IngredientScriptableObject& ingredient = ingredients.emplace_back();
        ingredient.ingredientName = name;
        ingredient.ingredient = kind;
        ingredient.shopItem = &shop;
        ingredient.cost = 1;
        ingredient.ingredientCardSprite = std::string("ingredients/") + name;
        return ingredient;
    }
    // The ingredients passed in must already live in this catalogue or outlive it, because the
    // recipe keeps their addresses.
    DrinkRecipeScriptableObject& MakeRecipe(Drink drink,
                                            std::vector<const IngredientScriptableObject*> primaries,
                                            std::vector<const IngredientScriptableObject*> optionals,
                                            std::vector<CityDrinkWeight> weights) {
        DrinkRecipeScriptableObject& recipe = recipes.emplace_back();
        recipe.drink = drink;
        for (const auto* p : primaries) recipe.primaryIngredients.push_back({p});
        for (const auto* o : optionals) recipe.optionalIngredients.push_back({o});
        recipe.cityWeights = std::move(weights);
        // The sprite name ends in the drink's enum number, not its name, so it changes if the enum
        // is reordered.
        recipe.orderTypeUISprite = "recipes/" + std::to_string(static_cast<int>(drink));
        return recipe;
    }

    // Deques keep references to their elements valid when more are added at the end; a vector
    // could move them and leave the stored pointers dangling. For the same reason a copy of this
    // struct would still point into the original.
    std::deque<ShopItemScriptableObject> shopItems;
    std::deque<IngredientScriptableObject> ingredients;
    std::deque<DrinkRecipeScriptableObject> recipes;
    DrinkDatabaseScriptableObject database;
    // These handles are const, so a test that wants to change an ingredient or recipe goes through
    // the deque that owns it.
    const IngredientScriptableObject *water, *leaves, *green, *coffee, *lemon, *cardamom, *mint, *sugar,
        *saffron, *cinnamon;
    const DrinkRecipeScriptableObject *blackTea, *greenTea, *coffeeRecipe, *lemonBasrai;
};

}  // namespace game::testing
