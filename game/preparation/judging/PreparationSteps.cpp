/*
 * Records what was done to a drink as a list of step events and judges that list against the
 * recipes and a customer's order. Each Log overload ends in Append, which updates the state flags
 * and stores the event. The judging methods reread the list on every call, so no result goes
 * stale. FindClosestMatchingRecipe names the drink that was made, SplitExtras sorts its additional
 * ingredients, and CalculateTotalSatisfaction takes penalties off the resulting score.
 */
#include "game/preparation/judging/PreparationSteps.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Text.h"
#include "game/foundation/catalogue/DrinkDatabaseScriptableObject.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/preparation/judging/PickedDrinkRecipe.h"

namespace game {

namespace {

bool Contains(const std::vector<Ingredient>& set, Ingredient ingredient) {
    return std::find(set.begin(), set.end(), ingredient) != set.end();
}

// The vector serves as a small set that keeps the order of first insertion.
void AddOnce(std::vector<Ingredient>& set, Ingredient ingredient) {
    if (!Contains(set, ingredient)) set.push_back(ingredient);
}

template <class Entries>
std::vector<Ingredient> IngredientsOf(const Entries& entries) {
    std::vector<Ingredient> result;
    // Each entry must have its ingredient record set, as it is read without a check.
    for (const auto& entry : entries) AddOnce(result, entry.ingredientScriptableObject->ingredient);
    return result;
}

// The first entry with the step, or nullptr.
const StepEvent* FirstOf(const std::vector<StepEvent>& events, Step step) {
    auto found =
        std::find_if(events.begin(), events.end(), [step](const StepEvent& e) { return e.step == step; });
    // The pointer leads into the event list, so it must not be kept across a later Append, which
    // can move the events.
    return found == events.end() ? nullptr : &*found;
}

// A penalty of the satisfaction, logged as it is taken.
void Penalise(float& satisfaction, float penalty, const char* text) {
    // Penalties are passed as negative numbers, hence the addition.
    satisfaction += penalty;
    engine::Log::Info(text);
}

}  // namespace

PreparationSteps::PreparationSteps(Container container) {
    // The Ready event records the starting container and sets no state flag.
    Log(Step::Ready, container);
}

PreparationSteps PreparationSteps::CopyEntriesOf(const PreparationSteps& other) {
    PreparationSteps copy;
    // Only the events are carried over. Assigning them bypasses UpdateState, so the copy's state
    // flags stay as a default-built object has them.
    copy.stepEvents = other.stepEvents;
    return copy;
}

void PreparationSteps::Log(Step step, Ingredient ingredient, Container from, Container to) {
    Append({step, ingredient, from, to, 0.0f, 0.0f, 0.0f, 0.0f});
}

void PreparationSteps::Log(Step step, float amount, Container from, Container to) {
    // The ingredient is only a filler: the ingredient queries read it on AddIngredient events
    // alone. The zone limits stay 0, so a first Heat or Pour event that is to be judged needs the
    // overload below.
    Append({step, Ingredient::HotWater, from, to, amount, 0.0f, 0.0f, 0.0f});
}

void PreparationSteps::Log(Step step, float amount, float marginOfError, float greenZoneMin,
                           float greenZoneMax, Container from, Container to) {
    Append({step, Ingredient::HotWater, from, to, amount, marginOfError, greenZoneMin, greenZoneMax});
}

void PreparationSteps::Log(Step step, Container to) {
    Append({step, Ingredient::BlackTeaLeaves, Container::Kettle, to, 0.0f, 0.0f, 0.0f, 0.0f});
}

void PreparationSteps::Log(Step step, Container from, Container to) {
    Append({step, Ingredient::BlackTeaLeaves, from, to, 0.0f, 0.0f, 0.0f, 0.0f});
}

void PreparationSteps::Append(const StepEvent& event) {
    UpdateState(event.step);
    stepEvents.push_back(event);
}

void PreparationSteps::UpdateState(Step step) {
    // Flags are only added here, so repeating a step changes nothing and a later step does not
    // take an earlier flag back.
    switch (step) {
        case Step::AddIngredient:
            itemState |= ItemState::HasIngredient;
            break;
        case Step::Heat:
            itemState |= ItemState::IsHeated;
            break;
        case Step::NeedWashing:
            itemState |= ItemState::NeedsWashing;
            break;
        default:
            break;
    }
}

bool PreparationSteps::Exists(Step step) const {
    return FirstOf(stepEvents, step) != nullptr;
}

bool PreparationSteps::ExistsLiquidIngredient(const DrinkDatabaseScriptableObject& drinks) const {
    for (const StepEvent& event : stepEvents) {
        if (event.step != Step::AddIngredient) continue;
        const IngredientScriptableObject* record =
            drinks.GetIngredientScriptableObjectFromIngredient(event.ingredient);
        // The catalogue has a record for every ingredient the table can add; an unknown one is no liquid.
        if (record != nullptr && record->form == IngredientForm::Liquid) return true;
    }
    return false;
}

PreparationSteps::HeatComparision PreparationSteps::GetAverageHeatAmountRelativeToGreenZone() const {
    const StepEvent* first = FirstOf(stepEvents, Step::Heat);
    if (first == nullptr) return HeatComparision::Unheated;
    float sum = 0.0f;
    int count = 0;
    for (const StepEvent& event : stepEvents) {
        if (event.step != Step::Heat) continue;
        sum += event.amount;
        ++count;
    }
    // The count is at least 1, because a list without a Heat event has already returned. The zone
    // comes from the first Heat event and the average from all of them: with a zone of 0.4 to 0.6
    // and a margin of 0.05, readings of 0.3 and 0.8 average 0.55, which is perfect.
    const float average = sum / static_cast<float>(count);
    if (average < first->greenZoneMin - first->marginOfError) return HeatComparision::UnderHeat;
    if (average <= first->greenZoneMax + first->marginOfError) return HeatComparision::PerfectHeat;
    return HeatComparision::Overheat;
}

PreparationSteps::RangeComparison PreparationSteps::GetTotalLiquidAmountRelativeToGreenZone() const {
    const StepEvent* first = FirstOf(stepEvents, Step::Pour);
    // A drink that was never poured counts as within the zone, so it gets neither amount penalty.
    if (first == nullptr) return RangeComparison::Within;
    // Pour readings are the cup's cumulative fill, so the last one is what the cup holds.
    const StepEvent* last = first;
    for (const StepEvent& event : stepEvents) {
        if (event.step == Step::Pour) last = &event;
    }
    // The limits come from the first Pour event and the amount from the last. Readings of 0.4 and
    // then 0.7 are judged as 0.7, not as 1.1.
    if (last->amount < first->greenZoneMin - first->marginOfError) return RangeComparison::Below;
    if (last->amount > first->greenZoneMax + first->marginOfError) return RangeComparison::Above;
    return RangeComparison::Within;
}

bool PreparationSteps::IsMilkFoamy() const {
    const StepEvent* first = FirstOf(stepEvents, Step::MilkFoam);
    // Only the first MilkFoam event is read; later ones do not change the answer.
    return first != nullptr && first->amount >= 1.0f;
}

bool PreparationSteps::IsCold() const {
    // The first test is needed because a drink without Heat events compares as Unheated, not as
    // UnderHeat.
    return !Exists(Step::Heat) || GetAverageHeatAmountRelativeToGreenZone() == HeatComparision::UnderHeat;
}

std::vector<Ingredient> PreparationSteps::AddedIngredients() const {
    std::vector<Ingredient> added;
    for (const StepEvent& event : stepEvents) {
        // Adding an ingredient twice lists it once, so quantities play no part in matching a
        // recipe.
        if (event.step == Step::AddIngredient) AddOnce(added, event.ingredient);
    }
    return added;
}

const DrinkRecipeScriptableObject* PreparationSteps::FindClosestMatchingRecipe(
    const DrinkDatabaseScriptableObject& drinks) const {
    const std::vector<Ingredient> added = AddedIngredients();
    // A recipe fits when all its primaries were added and everything else added is one of its
    // optionals. With primaries A and B and optional C, adding A, B, C fits, while A, C or A, B, D
    // does not. The first fit in catalogue order wins, so that order matters when several fit.
    for (const DrinkRecipeScriptableObject* recipe : drinks.drinkRecipeScriptableObjects) {
        const std::vector<Ingredient> primaries = IngredientsOf(recipe->primaryIngredients);
        const std::vector<Ingredient> optionals = IngredientsOf(recipe->optionalIngredients);
        const bool primariesAdded =
            std::all_of(primaries.begin(), primaries.end(), [&](Ingredient i) { return Contains(added, i); });
        const bool extrasOptional = std::all_of(added.begin(), added.end(), [&](Ingredient i) {
            return Contains(primaries, i) || Contains(optionals, i);
        });
        if (primariesAdded && extrasOptional) return recipe;
    }
    // Reached when no recipe fits, so callers get this drink rather than a failure.
    return drinks.greenGooDrinkRecipe;
}

void PreparationSteps::SplitExtras(const PickedDrinkRecipe& order, std::vector<Ingredient>* matching,
                                   std::vector<Ingredient>* mismatching, size_t* validOptionalCount) const {
    // Set before the early return, so the caller's count is defined even for an order without a
    // recipe.
    if (validOptionalCount != nullptr) *validOptionalCount = 0;
    // An order without a recipe has no optional ingredients to match or miss.
    if (order.recipe == nullptr) return;
    const std::vector<Ingredient> primaries = IngredientsOf(order.recipe->primaryIngredients);
    const std::vector<Ingredient> optionals = IngredientsOf(order.recipe->optionalIngredients);
    // The order's valid optional ingredients: those it asked for that the recipe allows.
    std::vector<Ingredient> valid;
    for (const IngredientScriptableObject* asked : order.optionalIngredients) {
        // An optional ingredient asked for twice counts once, so the match ratio in the scoring
        // can still reach 1.
        if (asked != nullptr && Contains(optionals, asked->ingredient)) AddOnce(valid, asked->ingredient);
    }
    for (Ingredient ingredient : AddedIngredients()) {
        if (Contains(primaries, ingredient)) continue;
        // An extra that the recipe allows but the order did not ask for is a mismatch too. Either
        // list may be null when the caller wants only the other.
        std::vector<Ingredient>* target = Contains(valid, ingredient) ? matching : mismatching;
        if (target != nullptr) target->push_back(ingredient);
    }
    if (validOptionalCount != nullptr) *validOptionalCount = valid.size();
}

std::vector<Ingredient> PreparationSteps::GetMatchingOptionalIngredients(
    const PickedDrinkRecipe& order) const {
    std::vector<Ingredient> matching;
    SplitExtras(order, &matching, nullptr, nullptr);
    return matching;
}

std::vector<Ingredient> PreparationSteps::GetMismatchingOptionalIngredients(
    const PickedDrinkRecipe& order) const {
    std::vector<Ingredient> mismatching;
    SplitExtras(order, nullptr, &mismatching, nullptr);
    return mismatching;
}

bool PreparationSteps::CheckOrderMatchingCurrentRecipe(const DrinkDatabaseScriptableObject& drinks,
                                                       const PickedDrinkRecipe& order) const {
    // Recipes are compared by address, so the order must point at the same catalogue records as
    // the drinks passed in.
    return FindClosestMatchingRecipe(drinks) == order.recipe;
}

float PreparationSteps::ScoreRecipeMatchingOrder(
    const DrinkDatabaseScriptableObject& drinks,
    const PickedDrinkRecipe& currentPickedDrinkDrinkRecipe) const {
    const PickedDrinkRecipe& order = currentPickedDrinkDrinkRecipe;
    // The wrong drink scores 0 whatever its extras are.
    if (order.recipe == nullptr || FindClosestMatchingRecipe(drinks) != order.recipe) return 0.0f;
    std::vector<Ingredient> matching;
    std::vector<Ingredient> mismatching;
    size_t validCount = 0;
    SplitExtras(order, &matching, &mismatching, &validCount);

    float score;
    if (validCount > 0) {
        const int k = static_cast<int>(matching.size());
        const int m = static_cast<int>(mismatching.size());
        const float r = static_cast<float>(k) / static_cast<float>(validCount);
        engine::Log::Info(engine::Format("countOfMatchingOptionalIngredients: {0}", k));
        engine::Log::Info(engine::Format("mismatchingIngredients: {0}", m));
        // With 1 of 2 requested extras added, r is 0.5: 0.2 + 0.8 - 0.1 gives 0.9, and one
        // mismatch lowers it to 0.7. All requested gives 1.2, none gives 0.6.
        score = (r * 0.4f + 0.8f) + (1.0f - r) * -0.2f;
        if (m >= 1) score += static_cast<float>(m) * -0.2f;
        for (Ingredient ingredient : mismatching) {
            engine::Log::Info(engine::Format("ingredient mismatch: {0}", ingredient));
        }
    } else {
        const size_t extras = matching.size() + mismatching.size();
        // Starting at 1.2 forgives one unrequested extra: one leaves 1.0, two leave 0.8.
        score = 1.2f;
        if (extras >= 1) score += static_cast<float>(extras) * -0.2f;
    }
    // Clamping comes after the deductions; done earlier, it would cut off the spare 0.2 and make
    // the first extra cost something.
    return std::clamp(score, 0.0f, 1.0f);
}

float PreparationSteps::CalculateTotalSatisfaction(const DrinkDatabaseScriptableObject& drinks,
                                                   const PickedDrinkRecipe& currentPickedDrinkDrinkRecipe,
                                                   Container containerType) const {
    float satisfaction = ScoreRecipeMatchingOrder(drinks, currentPickedDrinkDrinkRecipe);
    engine::Log::Info("drink matching score: " + engine::Fmt::Float(satisfaction * 100.0f));

    const DrinkRecipeScriptableObject* closest = FindClosestMatchingRecipe(drinks);
    // The cup is judged against the drink that was made, not the one ordered, so a wrong drink in
    // its own proper cup avoids this penalty.
    if (closest != nullptr && containerType != closest->defaultDrinkContainer) {
        Penalise(satisfaction, -0.15f, "-15% score for using wrong cup");
    }
    if (Exists(Step::Heat)) {
        if (GetAverageHeatAmountRelativeToGreenZone() == HeatComparision::Overheat) {
            Penalise(satisfaction, -0.05f, "-5% score overheated drink");
        }
        // Heat events exist in this branch, so cold here means under the zone, and a drink cannot
        // be penalised as both overheated and cold.
        if (IsCold()) Penalise(satisfaction, -0.2f, "-20% score cold drink");
        if (GetTotalLiquidAmountRelativeToGreenZone() == RangeComparison::Above) {
            Penalise(satisfaction, -0.05f, "-5% score overpoured drink");
        }
    } else {
        Penalise(satisfaction, -0.2f, "-20% score unheated drink");
    }
    // Checked for heated and unheated drinks alike, unlike overpouring above. The score starts at
    // 1 at most, so this penalty brings it to 0 or below.
    if (GetTotalLiquidAmountRelativeToGreenZone() == RangeComparison::Below) {
        Penalise(satisfaction, -1.0f, "-100% score little amount of drink");
    }
    if (IsMilkFoamy()) Penalise(satisfaction, -0.1f, "-10% score foamy milk");

    engine::Log::Info("total order satisfaction: " + engine::Fmt::Float(satisfaction * 100.0f));
    // The total is not clamped: a wrong, unheated drink in the wrong cup ends at 0 - 0.15 - 0.2 =
    // -0.35, so callers must expect negative values.
    return satisfaction;
}

bool PreparationSteps::IsCorrectZimbrelUsedForRecipe(const DrinkDatabaseScriptableObject& drinks,
                                                     Container containerType) const {
    const DrinkRecipeScriptableObject* closest = FindClosestMatchingRecipe(drinks);
    // Compares any container, not just a Zimbrel, with the default one of the drink that was made.
    // No recipe at all gives false, though CalculateTotalSatisfaction takes no cup penalty in that
    // case.
    return closest != nullptr && containerType == closest->defaultDrinkContainer;
}

std::string PreparationSteps::ToString() const {
    // Objects built with a container already hold their Ready event, so this text appears only for
    // an event list that was never filled.
    if (stepEvents.empty()) return "PreparationSteps: (no steps)\n";
    std::string text = "PreparationSteps (" + std::to_string(stepEvents.size()) + " steps):\n";
    for (size_t i = 0; i < stepEvents.size(); ++i) {
        text += "  [" + std::to_string(i) + "] " + stepEvents[i].ToString() + "\n";
    }
    return text;
}

}  // namespace game
