#pragma once

#include <deque>
#include <initializer_list>

#include "game/foundation/catalogue/DrinkDatabaseScriptableObject.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/preparation/judging/PickedDrinkRecipe.h"
#include "game/preparation/judging/PreparationSteps.h"

namespace game::testing {

// A small drink database for judging: tea (hot water and black tea leaves, served in a Zimbrel, with six
// optional extras), milk (served in a glass with a handle) and the goo recipe.
struct JudgingFixture {
    std::deque<IngredientScriptableObject> ingredients;
    std::deque<DrinkRecipeScriptableObject> recipes;
    DrinkDatabaseScriptableObject drinks;
    const DrinkRecipeScriptableObject* tea = nullptr;
    const DrinkRecipeScriptableObject* milk = nullptr;
    const DrinkRecipeScriptableObject* goo = nullptr;

    // The teas's optional extras in recipe order; scoring cases take the first ones as the asked-for set.
    static constexpr Ingredient TeaExtras[] = {Ingredient::Cardamom, Ingredient::CinnamomumStick,
                                               Ingredient::Mint,     Ingredient::Saffron,
                                               Ingredient::Flower,   Ingredient::Sugar};

    JudgingFixture() {
        for (Ingredient i : {Ingredient::HotWater, Ingredient::BlackTeaLeaves, Ingredient::Milk})
            AddIngredient(i);
        for (Ingredient i : TeaExtras) AddIngredient(i);
        AddIngredient(Ingredient::Coffee);  // belongs to no recipe
        ingredients[0].form = IngredientForm::Liquid;
        ingredients[2].form = IngredientForm::Liquid;

        DrinkRecipeScriptableObject& teaRecipe = recipes.emplace_back();
        teaRecipe.drink = Drink::BlackTea;
        teaRecipe.defaultDrinkContainer = Container::Zimbrel;
        teaRecipe.primaryIngredients = {{Find(Ingredient::HotWater)}, {Find(Ingredient::BlackTeaLeaves)}};
        for (Ingredient i : TeaExtras) teaRecipe.optionalIngredients.push_back({Find(i)});
        DrinkRecipeScriptableObject& milkRecipe = recipes.emplace_back();
        milkRecipe.drink = Drink::Milk;
        milkRecipe.defaultDrinkContainer = Container::ZimbrelWithHandle;
        milkRecipe.primaryIngredients = {{Find(Ingredient::Milk)}};
        milkRecipe.optionalIngredients = {{Find(Ingredient::Sugar)}};
        DrinkRecipeScriptableObject& gooRecipe = recipes.emplace_back();
        gooRecipe.drink = Drink::Goo;
        tea = &teaRecipe;
        milk = &milkRecipe;
        goo = &gooRecipe;
        drinks.drinkRecipeScriptableObjects = {tea, milk};
        drinks.greenGooDrinkRecipe = goo;
    }

    const IngredientScriptableObject* Find(Ingredient ingredient) const {
        return drinks.GetIngredientScriptableObjectFromIngredient(ingredient);
    }

    // An order of the recipe asking for the given optional ingredients.
    PickedDrinkRecipe Order(const DrinkRecipeScriptableObject* recipe,
                            std::initializer_list<Ingredient> optional) const {
        PickedDrinkRecipe order;
        order.recipe = recipe;
        for (const PrimaryIngredient& primary : recipe->primaryIngredients) {
            order.allIngredients.push_back(primary.ingredientScriptableObject);
        }
        for (Ingredient i : optional) {
            order.optionalIngredients.push_back(Find(i));
            order.allIngredients.push_back(Find(i));
        }
        return order;
    }

    // A cup log with the ingredients added one by one.
    static PreparationSteps CupWith(std::initializer_list<Ingredient> added) {
        PreparationSteps steps(Container::Zimbrel);
        for (Ingredient i : added) steps.Log(Step::AddIngredient, i, Container::Kettle, Container::Zimbrel);
        return steps;
    }

private:
    void AddIngredient(Ingredient ingredient) {
        IngredientScriptableObject& record = ingredients.emplace_back();
        record.ingredient = ingredient;
        drinks.ingredientScriptableObjects.push_back(&record);
    }
};

}  // namespace game::testing
