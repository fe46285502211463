#pragma once
// The day's order plan. At a day's start it decides, for the current city, which orders the customers
// will place and in which order: the city's default drink first, the drink or ingredient the calendar
// unlocked today second, runs of one drink cut at a rolled cap, every orderable drink and every unlocked
// usable ingredient at least once. Customers take the orders front first; when the day outlasts the plan,
// a further batch is made on demand. Every draw goes through the world's seeded random source, so a seed
// replays a day. It owns the queue and its debug lines; the recipes come from the orderable-recipe query.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/day/IOrderPlanner.h"
#include "game/foundation/runtime/Singleton.h"
#include "game/foundation/types/Drink.h"
#include "game/foundation/types/Location.h"
#include "game/preparation/judging/PickedDrinkRecipe.h"

namespace game {

class DrinkRecipeScriptableObject;
class IngredientScriptableObject;

class OrderQueueManager : public Singleton<OrderQueueManager>, public IOrderPlanner {
public:
    using RecipeList = std::vector<const DrinkRecipeScriptableObject*>;
    // The recipes the table can make now, in drink-database order.
    using RecipeSource = std::function<RecipeList()>;

    static constexpr size_t MaxIngredientsPerOrder = 5;

    // Day Planning
    int32_t defaultEstimatedOrdersPerDay = 20;
    int32_t refillBatchSize = 10;
    // Repeat Cap (through the two properties below)
    int32_t minConsecutiveSameDrink = 2;
    int32_t maxConsecutiveSameDrink = 3;
    // Debug
    bool logPlannedQueueOnBuild = true;
    std::vector<std::string> plannedQueueDebugView;

    // Where the orderable recipes come from. Unset: what the preparation table can make, or without a
    // table the drink database's orderable, unlocked recipes.
    RecipeSource orderableRecipes;

    void BuildQueueForDay() override;
    // The next order; an empty queue is refilled first. None (with an error line) when nothing is
    // orderable in the current city.
    std::optional<PickedDrinkRecipe> DequeueNextOrder();
    void ClearQueue() override;

    bool HasOrders() const { return !_plannedOrders.empty(); }
    int PlannedOrderCount() const { return static_cast<int>(_plannedOrders.size()); }
    int32_t MinConsecutiveSameDrink() const { return minConsecutiveSameDrink; }
    // At least 1; the maximum is left as it is.
    void SetMinConsecutiveSameDrink(int32_t value);
    int32_t MaxConsecutiveSameDrink() const { return maxConsecutiveSameDrink; }
    // At least the current minimum.
    void SetMaxConsecutiveSameDrink(int32_t value);

private:
    struct Streak {
        Drink drink = Drink::Goo;
        int cap = 1;
        int length = 0;
    };

    RecipeList OrderableRecipes() const;
    RecipeList GetCityOrderableRecipes(Location city) const;
    RecipeList BuildPlannedRecipeSequence(const RecipeList& orderable, Location city, size_t headCount);
    const DrinkRecipeScriptableObject* ResolveCityDefaultRecipe(const RecipeList& orderable, Location city);
    const DrinkRecipeScriptableObject* ResolveForcedSecondRecipe(const RecipeList& orderable, Location city,
                                                                 Drink firstDrink);
    static Drink GetCityDefaultDrink(Location city);
    int RollStreakTargetCap() const;
    void AdvanceStreak(Streak& streak, Drink drink) const;
    Streak StartStreak(Drink drink) const;
    const DrinkRecipeScriptableObject* PickStreakAwareRecipe(const RecipeList& orderable, Location city,
                                                             const Streak& streak) const;
    bool ShouldEnforceCapBreak(const RecipeList& orderable, Location city, Drink streakDrink) const;
    const DrinkRecipeScriptableObject* PickWeightedRecipe(const RecipeList& orderable, Location city,
                                                          const Drink* excluded) const;
    const DrinkRecipeScriptableObject* PickUniform(const RecipeList& orderable) const;
    void ApplyDrinkCoveragePass(RecipeList& sequence, const RecipeList& orderable,
                                size_t firstSwappable) const;
    static std::optional<size_t> FindCoverageSwapSlot(const RecipeList& sequence, size_t firstSwappable);
    std::vector<PickedDrinkRecipe> BuildOrdersForRecipeSequence(const RecipeList& sequence) const;
    PickedDrinkRecipe BuildOrderForRecipe(const DrinkRecipeScriptableObject& recipe,
                                          const IngredientScriptableObject* forced) const;
    template <class T>
    static void ShuffleInPlace(std::vector<T>& items);
    void ApplyIngredientCoveragePass(std::vector<PickedDrinkRecipe>& orders,
                                     const RecipeList& orderable) const;
    void RefillQueue();
    void AppendOrdersToDebugView(const std::vector<PickedDrinkRecipe>& orders);
    void LogBuiltQueue(Location city, const std::vector<PickedDrinkRecipe>& orders) const;

    std::deque<PickedDrinkRecipe> _plannedOrders;
    int _nextDebugSlotIndex = 0;
};

}  // namespace game
