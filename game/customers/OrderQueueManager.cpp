/*
 * Plans the day's orders as a queue and hands them out one by one. BuildQueueForDay draws recipes
 * by their weight in the city, swaps in drinks the draw missed, turns each recipe into an order
 * with random extras and finally adds unlocked ingredients that no order contains.
 * DequeueNextOrder takes from the front; when the queue has run out, RefillQueue appends a simpler
 * batch without forced picks or coverage. Orders point to the catalogue's recipes and ingredients
 * and do not copy them, so those objects must outlive the queue.
 */
#include "game/customers/OrderQueueManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Text.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/DrinkDatabaseScriptableObject.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/save/DataManager.h"
#include "game/preparation/items/PreparationTable.h"

namespace game {

namespace {

using Ingredients = std::vector<const IngredientScriptableObject*>;

const std::vector<ShopItemID>& UnlockedItems() {
    // The function returns a reference, so the empty list used without save data has to be static
    // to outlive the call.
    static const std::vector<ShopItemID> none;
    const GameDataVersion5* data = DataManager::GameData();
    return data != nullptr ? data->unlockedShopItems : none;
}

Location CurrentCity() {
    const GameDataVersion5* data = DataManager::GameData();
    // Without save data the plan is made for Erbil.
    return data != nullptr ? data->location : Location::Erbil;
}

bool Contains(const Ingredients& list, const IngredientScriptableObject* ingredient) {
    return std::find(list.begin(), list.end(), ingredient) != list.end();
}

// Looks at the recipe's whole optional list, whether or not the ingredient is unlocked.
bool ListsAsOptional(const DrinkRecipeScriptableObject& recipe,
                     const IngredientScriptableObject* ingredient) {
    return std::any_of(
        recipe.optionalIngredients.begin(), recipe.optionalIngredients.end(),
        [ingredient](const OptionalIngredient& o) { return o.ingredientScriptableObject == ingredient; });
}

// Adds the ingredient to the order's extras, and to its full list unless already there.
void AddOptional(PickedDrinkRecipe& order, const IngredientScriptableObject* ingredient) {
    // Extras are appended without a test for repeats, so the caller must rule them out. An extra
    // that is also a primary ingredient is counted here but stands only once in the full list.
    order.optionalIngredients.push_back(ingredient);
    if (!Contains(order.allIngredients, ingredient)) order.allIngredients.push_back(ingredient);
}

const IngredientScriptableObject* FirstOrNull(const std::vector<const IngredientScriptableObject*>& list) {
    return list.empty() ? nullptr : list.front();
}

}  // namespace

// ------------------------------------------------------------------------------------------ settings

void OrderQueueManager::SetMinConsecutiveSameDrink(int32_t value) {
    minConsecutiveSameDrink = std::max<int32_t>(1, value);
}

void OrderQueueManager::SetMaxConsecutiveSameDrink(int32_t value) {
    // Clamps against the minimum as it is now, so set the minimum first: with a minimum of 3, a
    // maximum of 2 becomes 3. Raising the minimum later does not move the maximum.
    maxConsecutiveSameDrink = std::max(minConsecutiveSameDrink, value);
}

// ------------------------------------------------------------------------------------------ the plan

OrderQueueManager::RecipeList OrderQueueManager::OrderableRecipes() const {
    // The first source present wins: the callback, then the preparation table, then the drink
    // database. Only the database list is filtered here by isOrderable and unlocks; the other two
    // are taken as they come.
    if (orderableRecipes) return orderableRecipes();
    if (const PreparationTable* table = PreparationTable::Instance())
        return table->GetOrderableDrinkRecipes();
    RecipeList out;
    GameManager* game = GameManager::Instance();
    if (game == nullptr || game->Settings().databases().drinkDatabase == nullptr) return out;
    for (const DrinkRecipeScriptableObject* recipe :
         game->Settings().databases().drinkDatabase->drinkRecipeScriptableObjects) {
        if (recipe != nullptr && recipe->isOrderable && recipe->IsUnlocked(UnlockedItems()))
            out.push_back(recipe);
    }
    return out;
}

OrderQueueManager::RecipeList OrderQueueManager::GetCityOrderableRecipes(Location city) const {
    RecipeList out;
    for (const DrinkRecipeScriptableObject* recipe : OrderableRecipes()) {
        // A weight of 0 or less keeps a drink out of this city. Null entries go here too, which
        // lets the planning code below use recipes without testing them.
        if (recipe != nullptr && recipe->GetWeightForLocation(city) > 0) out.push_back(recipe);
    }
    return out;
}

void OrderQueueManager::BuildQueueForDay() {
    // The old plan goes before anything can fail, so a day without recipes starts with an empty
    // queue and not with yesterday's orders. The debug lines are kept until ClearQueue.
    _plannedOrders.clear();
    GameManager* game = GameManager::Instance();
    // Has to run before the recipes are listed, because the list depends on what is unlocked.
    if (game != nullptr) game->BackfillUnlocksForAllLocations();
    const Location city = CurrentCity();
    const RecipeList orderable = GetCityOrderableRecipes(city);
    if (orderable.empty()) {
        engine::Log::Warning("OrderQueueManager: no orderable recipes; queue stays empty");
        return;
    }
    const bool recentUnlock = game != nullptr && (!game->Recent().recentlyUnlockedDrink.empty() ||
                                                  !game->Recent().recentlyUnlockedIngredient.empty());
    // The number of leading orders chosen on purpose: the city's default drink, and after a recent
    // unlock a second one that presents it. The drink coverage pass must not replace these.
    const size_t headCount = recentUnlock ? 2 : 1;

    RecipeList sequence = BuildPlannedRecipeSequence(orderable, city, headCount);
    // Works on recipes, before any extras are chosen, since a later swap would throw away a
    // finished order. The ingredient pass needs the finished orders and so comes last.
    ApplyDrinkCoveragePass(sequence, orderable, headCount);
    std::vector<PickedDrinkRecipe> orders = BuildOrdersForRecipeSequence(sequence);
    ApplyIngredientCoveragePass(orders, orderable);
    for (const PickedDrinkRecipe& order : orders) _plannedOrders.push_back(order);
    AppendOrdersToDebugView(orders);
    if (logPlannedQueueOnBuild) LogBuiltQueue(city, orders);
}

OrderQueueManager::RecipeList OrderQueueManager::BuildPlannedRecipeSequence(const RecipeList& orderable,
                                                                            Location city, size_t headCount) {
    // A negative estimate is raised to 0 before the cast, which would turn it into a huge number.
    // The head still fits: an estimate of 0 with two head orders gives a length of 2.
    const size_t length =
        std::max<size_t>(static_cast<size_t>(std::max(0, defaultEstimatedOrdersPerDay)), headCount);
    RecipeList sequence;
    sequence.push_back(ResolveCityDefaultRecipe(orderable, city));
    // The head orders count towards the streak, so the first free pick already knows which drink
    // came before it.
    Streak streak = StartStreak(sequence[0]->drink);
    if (headCount == 2) {
        sequence.push_back(ResolveForcedSecondRecipe(orderable, city, sequence[0]->drink));
        AdvanceStreak(streak, sequence[1]->drink);
    }
    while (sequence.size() < length) {
        sequence.push_back(PickStreakAwareRecipe(orderable, city, streak));
        AdvanceStreak(streak, sequence.back()->drink);
    }
    return sequence;
}

Drink OrderQueueManager::GetCityDefaultDrink(Location city) {
    switch (city) {
        case Location::Baghdad:
            return Drink::LemonBasrai;
        case Location::Jordan:
            return Drink::Coffee;
        case Location::Riyadh:
            return Drink::SaudiCoffee;
        case Location::China:
            return Drink::ChineseTea;
        // Includes Erbil, the city used without save data.
        default:
            return Drink::BlackTea;
    }
}

const DrinkRecipeScriptableObject* OrderQueueManager::ResolveCityDefaultRecipe(const RecipeList& orderable,
                                                                               Location city) {
    const Drink drink = GetCityDefaultDrink(city);
    // If the city's own drink cannot be ordered, a weighted draw stands in, and after that the
    // first recipe. The list must not be empty, which BuildQueueForDay has made sure of.
    for (const DrinkRecipeScriptableObject* recipe : orderable) {
        if (recipe->drink == drink) return recipe;
    }
    if (const DrinkRecipeScriptableObject* picked = PickWeightedRecipe(orderable, city, nullptr))
        return picked;
    return orderable.front();
}

const DrinkRecipeScriptableObject* OrderQueueManager::ResolveForcedSecondRecipe(const RecipeList& orderable,
                                                                                Location city,
                                                                                Drink firstDrink) {
    GameManager* game = GameManager::Instance();
    if (game != nullptr && !game->Recent().recentlyUnlockedDrink.empty()) {
        const DrinkRecipeScriptableObject* unlocked = game->Recent().recentlyUnlockedDrink.front();
        // A new drink is used only if it can be ordered in this city; otherwise the new ingredient
        // gets its turn. Only the first entry of each recent list is considered.
        if (std::find(orderable.begin(), orderable.end(), unlocked) != orderable.end()) return unlocked;
    }
    if (game != nullptr && !game->Recent().recentlyUnlockedIngredient.empty()) {
        const IngredientScriptableObject* ingredient = game->Recent().recentlyUnlockedIngredient.front();
        for (const DrinkRecipeScriptableObject* recipe : orderable) {
            // Picking a recipe that accepts the ingredient is half the work;
            // BuildOrdersForRecipeSequence then puts the ingredient into this second order.
            if (ListsAsOptional(*recipe, ingredient)) return recipe;
        }
    }
    // With nothing new to present, the second order should differ from the first. If the first
    // drink is the only one with weight, the last line allows a repeat.
    if (const DrinkRecipeScriptableObject* picked = PickWeightedRecipe(orderable, city, &firstDrink))
        return picked;
    return orderable.front();
}

// ------------------------------------------------------------------------------------- streaks, picks

int OrderQueueManager::RollStreakTargetCap() const {
    const int min = minConsecutiveSameDrink;
    // Repeats the clamp of the setter, because the minimum may have been raised after the maximum
    // was set.
    const int max = std::max(min, static_cast<int>(maxConsecutiveSameDrink));
    // The upper bound is exclusive, hence the + 1: limits of 1 and 3 give 1, 2 or 3.
    return engine::Random::Range(min, max + 1);
}

OrderQueueManager::Streak OrderQueueManager::StartStreak(Drink drink) const {
    Streak streak;
    streak.drink = drink;
    streak.length = 1;
    // Each streak rolls its own cap, so runs of one drink vary in length.
    streak.cap = RollStreakTargetCap();
    return streak;
}

void OrderQueueManager::AdvanceStreak(Streak& streak, Drink drink) const {
    // Compares drinks and not recipes, so two recipes for the same drink continue one streak.
    if (drink == streak.drink) {
        ++streak.length;
    } else {
        streak = StartStreak(drink);
    }
}

const DrinkRecipeScriptableObject* OrderQueueManager::PickStreakAwareRecipe(const RecipeList& orderable,
                                                                            Location city,
                                                                            const Streak& streak) const {
    // The cap is soft. Once it is reached, chance decides whether the drink is barred; if it is
    // not, or if no other drink has weight, the ordinary draw below may pick it again.
    if (streak.length >= streak.cap && ShouldEnforceCapBreak(orderable, city, streak.drink)) {
        if (const DrinkRecipeScriptableObject* picked = PickWeightedRecipe(orderable, city, &streak.drink)) {
            return picked;
        }
    }
    if (const DrinkRecipeScriptableObject* picked = PickWeightedRecipe(orderable, city, nullptr))
        return picked;
    return PickUniform(orderable);
}

bool OrderQueueManager::ShouldEnforceCapBreak(const RecipeList& orderable, Location city,
                                              Drink streakDrink) const {
    float total = 0;
    float same = 0;
    for (const DrinkRecipeScriptableObject* recipe : orderable) {
        const float weight = recipe->GetWeightForLocation(city);
        if (weight <= 0) continue;
        total += weight;
        if (recipe->drink == streakDrink) same += weight;
    }
    if (total <= 0) return false;
    // The chance of a break is the other drinks' share of the weight. If the streak's drink holds
    // 6 of 10, it is barred with a chance of 0.4; otherwise the normal draw repeats it with 0.6,
    // so it comes again with 0.36 in all. A drink that holds all the weight is not barred.
    return engine::Random::Value() < (total - same) / total;
}

const DrinkRecipeScriptableObject* OrderQueueManager::PickWeightedRecipe(const RecipeList& orderable,
                                                                         Location city,
                                                                         const Drink* excluded) const {
    RecipeList candidates;
    float sum = 0;
    for (const DrinkRecipeScriptableObject* recipe : orderable) {
        // Leaves out all recipes for the excluded drink, not just one; if nothing remains, the
        // result is null and the caller needs a fallback.
        if (excluded != nullptr && recipe->drink == *excluded) continue;
        const float weight = recipe->GetWeightForLocation(city);
        // A candidate without weight must not enter the list: standing first, it would be picked
        // by a draw of exactly 0.
        if (weight <= 0) continue;
        candidates.push_back(recipe);
        sum += weight;
    }
    if (candidates.empty()) return nullptr;
    // Each recipe owns a stretch of the sum as long as its weight. With weights 2, 3 and 5, a draw
    // of 6 passes the running totals 2 and 5 and stops at 10, the third recipe.
    const float r = sum * engine::Random::Value();
    float running = 0;
    for (const DrinkRecipeScriptableObject* recipe : candidates) {
        running += recipe->GetWeightForLocation(city);
        if (running >= r) return recipe;
    }
    return candidates.back();
}

const DrinkRecipeScriptableObject* OrderQueueManager::PickUniform(const RecipeList& orderable) const {
    // The list must not be empty; the callers test that before they plan.
    return orderable[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(orderable.size())))];
}

// ----------------------------------------------------------------------------------- coverage passes

void OrderQueueManager::ApplyDrinkCoveragePass(RecipeList& sequence, const RecipeList& orderable,
                                               size_t firstSwappable) const {
    // Each orderable drink should occur at least once in the day. One recipe is enough for a drink
    // that has several. A swap pays no heed to streaks, so it may lengthen or split a run.
    for (const DrinkRecipeScriptableObject* recipe : orderable) {
        const bool present =
            std::any_of(sequence.begin(), sequence.end(),
                        [recipe](const DrinkRecipeScriptableObject* r) { return r->drink == recipe->drink; });
        if (present) continue;
        if (const std::optional<size_t> slot = FindCoverageSwapSlot(sequence, firstSwappable)) {
            sequence[*slot] = recipe;
        } else {
            engine::Log::Warning(engine::Format(
                "OrderQueueManager: could not place '{0}' into queue (no swappable slot available)",
                engine::Fmt::Enum(recipe->drink)));
        }
    }
}

std::optional<size_t> OrderQueueManager::FindCoverageSwapSlot(const RecipeList& sequence,
                                                              size_t firstSwappable) {
    std::map<Drink, int> counts;
    // Counts the whole sequence, head included, and afresh on each call because the last swap
    // changed it. A drink in the head can therefore give up its only later slot and still be
    // served that day.
    for (const DrinkRecipeScriptableObject* recipe : sequence) ++counts[recipe->drink];
    std::optional<size_t> best;
    int bestCount = 1;  // a slot qualifies only when its drink occurs twice or more
    for (size_t i = firstSwappable; i < sequence.size(); ++i) {
        const int count = counts[sequence[i]->drink];
        // Takes from the most frequent drink, and on a tie from the earliest slot. With BlackTea,
        // Coffee, BlackTea, BlackTea and one head order, slot 1 fails with a count of 1 and slot 2
        // wins with 3. If no drink repeats in the free slots, the result is empty.
        if (count > bestCount) {
            bestCount = count;
            best = i;
        }
    }
    return best;
}

std::vector<PickedDrinkRecipe> OrderQueueManager::BuildOrdersForRecipeSequence(
    const RecipeList& sequence) const {
    GameManager* game = GameManager::Instance();
    const IngredientScriptableObject* unlocked =
        game != nullptr ? FirstOrNull(game->Recent().recentlyUnlockedIngredient) : nullptr;
    std::vector<PickedDrinkRecipe> orders;
    orders.reserve(sequence.size());
    for (size_t i = 0; i < sequence.size(); ++i) {
        // Only the second order is made to carry the new ingredient, and only if its recipe lists
        // it. When a new drink has taken that slot, the ingredient may have to wait for the
        // coverage pass.
        const bool forced = i == 1 && unlocked != nullptr && ListsAsOptional(*sequence[i], unlocked);
        orders.push_back(BuildOrderForRecipe(*sequence[i], forced ? unlocked : nullptr));
    }
    return orders;
}

PickedDrinkRecipe OrderQueueManager::BuildOrderForRecipe(const DrinkRecipeScriptableObject& recipe,
                                                         const IngredientScriptableObject* forced) const {
    PickedDrinkRecipe order;
    order.recipe = &recipe;
    // Primary ingredients all go in, whatever the cap; it limits only what is added after them.
    for (const PrimaryIngredient& primary : recipe.primaryIngredients) {
        order.allIngredients.push_back(primary.ingredientScriptableObject);
    }
    if (forced != nullptr) {
        // The order is still built, just without the forced ingredient.
        if (order.allIngredients.size() >= MaxIngredientsPerOrder) {
            engine::Log::Warning(
                engine::Format("OrderQueueManager: dropping forced ingredient '{0}' on '{1}' (already at "
                               "{2}-ingredient cap)",
                               forced->ingredientName, engine::Fmt::Enum(recipe.drink),
                               static_cast<int>(MaxIngredientsPerOrder)));
        } else {
            AddOptional(order, forced);
        }
    }
    Ingredients pool;
    for (const OptionalIngredient& optional : recipe.GetOrderableOptionalIngredients(UnlockedItems())) {
        pool.push_back(optional.ingredientScriptableObject);
    }
    // Taking from the front of a shuffled list gives a random choice of extras without drawing the
    // same entry twice.
    ShuffleInPlace(pool);
    const int k = static_cast<int>(order.optionalIngredients.size());
    const int primaries = static_cast<int>(recipe.primaryIngredients.size());
    // The + 1 is there because the upper bound of the roll is exclusive. If the cap were 5, two
    // primaries and a pool of six would give a room of 4 and a roll from 0 to 3, so at most 5
    // ingredients in all.
    const int room = static_cast<int>(MaxIngredientsPerOrder) + 1 - primaries;
    // At least k + 1, so the range is not empty when the pool is, or when the primaries already
    // fill the order; the roll then gives k, and nothing is added.
    const int hi = std::max(k + 1, std::min(static_cast<int>(pool.size()) + 1, room));
    const size_t target = static_cast<size_t>(engine::Random::Range(k, hi));
    for (const IngredientScriptableObject* ingredient : pool) {
        // The target includes the forced ingredient, which was added before the roll.
        if (order.optionalIngredients.size() >= target) break;
        // The forced ingredient may turn up in the pool again.
        if (Contains(order.optionalIngredients, ingredient)) continue;
        AddOptional(order, ingredient);
    }
    return order;
}

template <class T>
void OrderQueueManager::ShuffleInPlace(std::vector<T>& items) {
    // Walks from the last item down to the second, swapping each with itself or one before it,
    // which makes all orders equally likely. The test compares before it decrements, so lists of
    // none or one are left alone.
    for (size_t i = items.size(); i-- > 1;) {
        const size_t j = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i) + 1));
        std::swap(items[i], items[j]);
    }
}

void OrderQueueManager::ApplyIngredientCoveragePass(std::vector<PickedDrinkRecipe>& orders,
                                                    const RecipeList& orderable) const {
    Ingredients present;
    for (const PickedDrinkRecipe& order : orders) {
        for (const IngredientScriptableObject* ingredient : order.allIngredients) {
            if (!Contains(present, ingredient)) present.push_back(ingredient);
        }
    }
    Ingredients wanted;
    auto want = [&wanted](const IngredientScriptableObject* ingredient) {
        // Collects each unlocked ingredient once, however many recipes share it; locked and null
        // ones are not asked for.
        if (ingredient != nullptr && ingredient->IsUnlocked(UnlockedItems()) &&
            !Contains(wanted, ingredient)) {
            wanted.push_back(ingredient);
        }
    };
    for (const DrinkRecipeScriptableObject* recipe : orderable) {
        for (const PrimaryIngredient& p : recipe->primaryIngredients) want(p.ingredientScriptableObject);
        for (const OptionalIngredient& o : recipe->optionalIngredients) want(o.ingredientScriptableObject);
    }
    for (const IngredientScriptableObject* ingredient : wanted) {
        if (Contains(present, ingredient)) continue;
        // The search starts at the second order, so the opening order stays as it was built; the
        // test for an empty list keeps the start within range. The first order that accepts the
        // ingredient, lacks it and has room takes it. An ingredient that recipes list only as
        // primary finds no taker here.
        auto taker = std::find_if(orders.begin() + (orders.empty() ? 0 : 1), orders.end(),
                                  [ingredient](const PickedDrinkRecipe& order) {
                                      return ListsAsOptional(*order.recipe, ingredient) &&
                                             !Contains(order.allIngredients, ingredient) &&
                                             order.allIngredients.size() < MaxIngredientsPerOrder;
                                  });
        if (taker == orders.end()) {
            engine::Log::Warning("OrderQueueManager: could not inject unlocked ingredient '" +
                                 ingredient->ingredientName +
                                 "' into day queue (no slot recipe accepts it as optional)");
            // One ingredient without a place does not stop the others.
            continue;
        }
        // The search has shown that the order lacks this ingredient, so both lists can take it
        // without a further test.
        taker->optionalIngredients.push_back(ingredient);
        taker->allIngredients.push_back(ingredient);
        present.push_back(ingredient);
    }
}

// ------------------------------------------------------------------------------------- the day's orders

std::optional<PickedDrinkRecipe> OrderQueueManager::DequeueNextOrder() {
    // The day may need more orders than were planned. The second test catches a refill that found
    // no recipe to offer; the caller then gets no order and has to cope with that.
    if (_plannedOrders.empty()) RefillQueue();
    if (_plannedOrders.empty()) {
        engine::Log::Error("OrderQueueManager: no order available to dequeue");
        return std::nullopt;
    }
    // The order is moved out before the pop, which destroys the front element.
    PickedDrinkRecipe order = std::move(_plannedOrders.front());
    _plannedOrders.pop_front();
    return order;
}

void OrderQueueManager::RefillQueue() {
    const Location city = CurrentCity();
    const RecipeList orderable = GetCityOrderableRecipes(city);
    if (orderable.empty()) return;
    std::vector<PickedDrinkRecipe> batch;
    const DrinkRecipeScriptableObject* first = PickWeightedRecipe(orderable, city, nullptr);
    if (first == nullptr) first = PickUniform(orderable);
    batch.push_back(BuildOrderForRecipe(*first, nullptr));
    // The streak starts anew with this batch and does not look at the last order served, so one
    // drink may run on across the border.
    Streak streak = StartStreak(first->drink);
    // Counts from 1 because the first order is already in the batch; a batch size of 1 or less
    // still yields one order, so a refill with recipes to choose from does not come back empty.
    for (int32_t i = 1; i < refillBatchSize; ++i) {
        const DrinkRecipeScriptableObject* recipe = PickStreakAwareRecipe(orderable, city, streak);
        batch.push_back(BuildOrderForRecipe(*recipe, nullptr));
        AdvanceStreak(streak, recipe->drink);
    }
    for (const PickedDrinkRecipe& order : batch) _plannedOrders.push_back(order);
    AppendOrdersToDebugView(batch);
    if (logPlannedQueueOnBuild) {
        engine::Log::Info(
            engine::Format("OrderQueueManager: refilled queue with {0} extra orders (day overran estimate)",
                           refillBatchSize));
    }
}

void OrderQueueManager::ClearQueue() {
    _plannedOrders.clear();
    plannedQueueDebugView.clear();
    // The next plan numbers its debug lines from 0 again. Without this call the numbers run on
    // through refills and later builds.
    _nextDebugSlotIndex = 0;
}

// ------------------------------------------------------------------------------------------ debug lines

void OrderQueueManager::AppendOrdersToDebugView(const std::vector<PickedDrinkRecipe>& orders) {
    for (const PickedDrinkRecipe& order : orders) {
        std::string names;
        for (const IngredientScriptableObject* ingredient : order.allIngredients) {
            if (!names.empty()) names += ", ";
            names += ingredient->ingredientName;
        }
        // Numbers are padded to two digits, so 3 becomes #03.
        plannedQueueDebugView.push_back(engine::Format("#{0:D2}  {1}  [{2}]", _nextDebugSlotIndex,
                                                       engine::Fmt::Enum(order.recipe->drink), names));
        ++_nextDebugSlotIndex;
    }
}

void OrderQueueManager::LogBuiltQueue(Location city, const std::vector<PickedDrinkRecipe>& orders) const {
    std::string drinks;
    for (const PickedDrinkRecipe& order : orders) {
        if (!drinks.empty()) drinks += " -> ";
        drinks += engine::Fmt::Enum(order.recipe->drink);
    }
    std::string text = engine::Format("OrderQueueManager: built queue for {0} ({1} orders): {2}\n",
                                      engine::Fmt::Enum(city), static_cast<int>(orders.size()), drinks);
    // Prints the whole debug view, so lines added before this build appear too if ClearQueue was
    // not called. The new orders are in it only because BuildQueueForDay appends them before
    // logging.
    for (size_t i = 0; i < plannedQueueDebugView.size(); ++i) {
        if (i > 0) text += "\n";
        text += plannedQueueDebugView[i];
    }
    engine::Log::Info(text);
}

}  // namespace game
