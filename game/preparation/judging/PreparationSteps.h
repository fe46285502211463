#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/types/Container.h"
#include "game/foundation/types/Ingredient.h"
#include "game/foundation/types/ItemState.h"
#include "game/foundation/types/Step.h"
#include "game/preparation/judging/StepEvent.h"

namespace game {

class DrinkDatabaseScriptableObject;
class DrinkRecipeScriptableObject;
class PickedDrinkRecipe;

// The members of PreparationSteps::HeatComparision and RangeComparison, declared once with their names.
#define ZV_HEAT_COMPARISION_MEMBERS(X) \
    X(Overheat, 0)                     \
    X(UnderHeat, 1)                    \
    X(PerfectHeat, 2)                  \
    X(Unheated, 3)
#define ZV_RANGE_COMPARISON_MEMBERS(X) \
    X(Below, 0)                        \
    X(Within, 1)                       \
    X(Above, 2)
#define ZV_ENUM_MEMBER(member, value) member = value,

// The preparation log of one table item (kettle, milk pan or serving cup): every action done to it, in
// order, and the flags those actions set. Entries and flags only accumulate; an item that is reset gets a
// new log. The judging of a served cup lives here: it matches the logged ingredients to a recipe of the
// drink database it is given, scores them against the order and subtracts the preparation penalties.
// Nothing is cached: every query rebuilds what it needs from the log.
class PreparationSteps {
public:
    // Where a measured heat or amount falls against the green zone.
    enum class HeatComparision : int32_t { ZV_HEAT_COMPARISION_MEMBERS(ZV_ENUM_MEMBER) };
    enum class RangeComparison : int32_t { ZV_RANGE_COMPARISON_MEMBERS(ZV_ENUM_MEMBER) };

    // An empty log with no flags.
    PreparationSteps() = default;
    // A fresh log of a vessel or cup: one Ready entry to that container.
    explicit PreparationSteps(Container container);
    // A new log holding a copy of the other log's entries, with no flags. (Copying a log as a value keeps
    // its flags; this is the fresh-log form.)
    static PreparationSteps CopyEntriesOf(const PreparationSteps& other);

    // Each Log appends one entry and sets the flag of its step (AddIngredient: HasIngredient, Heat:
    // IsHeated, NeedWashing: NeedsWashing).
    void Log(Step step, Ingredient ingredient, Container from, Container to);
    void Log(Step step, float amount, Container from, Container to);
    void Log(Step step, float amount, float marginOfError, float greenZoneMin, float greenZoneMax,
             Container from, Container to);
    void Log(Step step, Container to);
    void Log(Step step, Container from, Container to);

    ItemState GetState() const { return itemState; }
    void SetState(ItemState newState) { itemState = newState; }
    const std::vector<StepEvent>& GetStepEvents() const { return stepEvents; }

    // True when any entry has the step.
    bool Exists(Step step) const;
    // True when an added ingredient is a liquid according to the drink database.
    bool ExistsLiquidIngredient(const DrinkDatabaseScriptableObject& drinks) const;
    // The average heat reading against the first heat entry's zone; Unheated without a heat entry.
    HeatComparision GetAverageHeatAmountRelativeToGreenZone() const;
    // The last pour reading (the cup's fill) against the first pour's zone; Within without a pour.
    RangeComparison GetTotalLiquidAmountRelativeToGreenZone() const;
    // True when the first milk-foam reading is 1 or more.
    bool IsMilkFoamy() const;

    // The first recipe, in database order, whose primaries were all added and whose optional ingredients
    // cover every other added ingredient; the goo recipe when none fits.
    const DrinkRecipeScriptableObject* FindClosestMatchingRecipe(
        const DrinkDatabaseScriptableObject& drinks) const;
    // How well the added ingredients answer the order, 0..1; 0 when the drink is not the ordered recipe.
    float ScoreRecipeMatchingOrder(const DrinkDatabaseScriptableObject& drinks,
                                   const PickedDrinkRecipe& currentPickedDrinkDrinkRecipe) const;
    // The added extras that the order asked for, in the order first added.
    std::vector<Ingredient> GetMatchingOptionalIngredients(const PickedDrinkRecipe& order) const;
    // The added extras that the order did not ask for, in the order first added. Both are empty for an
    // order without a recipe.
    std::vector<Ingredient> GetMismatchingOptionalIngredients(const PickedDrinkRecipe& order) const;
    // True when the drink matches the ordered recipe itself.
    bool CheckOrderMatchingCurrentRecipe(const DrinkDatabaseScriptableObject& drinks,
                                         const PickedDrinkRecipe& order) const;
    // The satisfaction of a served cup: the ingredient score less the penalties for the wrong cup, heat,
    // amount and foamy milk. Unclamped; may be below 0. Logs each step.
    float CalculateTotalSatisfaction(const DrinkDatabaseScriptableObject& drinks,
                                     const PickedDrinkRecipe& currentPickedDrinkDrinkRecipe,
                                     Container containerType) const;
    bool IsCorrectZimbrelUsedForRecipe(const DrinkDatabaseScriptableObject& drinks,
                                       Container containerType) const;
    bool IsLiquidHeated() const { return Exists(Step::Heat); }
    bool IsOverheat() const { return GetAverageHeatAmountRelativeToGreenZone() == HeatComparision::Overheat; }
    // No heat entry, or heated below the zone.
    bool IsCold() const;
    bool IsTooMuchLiquid() const {
        return GetTotalLiquidAmountRelativeToGreenZone() == RangeComparison::Above;
    }
    bool IsTooLittleLiquid() const {
        return GetTotalLiquidAmountRelativeToGreenZone() == RangeComparison::Below;
    }

    // A debug text with one line per entry.
    std::string ToString() const;

private:
    void Append(const StepEvent& event);
    void UpdateState(Step step);
    // The ingredients of every AddIngredient entry, each once, in the order first added.
    std::vector<Ingredient> AddedIngredients() const;
    // The added ingredients outside the ordered recipe's primaries, split by whether the order asked for
    // them.
    void SplitExtras(const PickedDrinkRecipe& order, std::vector<Ingredient>* matching,
                     std::vector<Ingredient>* mismatching, size_t* validOptionalCount) const;

    ItemState itemState = ItemState::None;
    std::vector<StepEvent> stepEvents;
};

#undef ZV_ENUM_MEMBER

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(PreparationSteps::HeatComparision value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number)                \
    case PreparationSteps::HeatComparision::member: \
        return #member;
        ZV_HEAT_COMPARISION_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

constexpr const char* EnumMemberName(PreparationSteps::RangeComparison value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number)                \
    case PreparationSteps::RangeComparison::member: \
        return #member;
        ZV_RANGE_COMPARISON_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
