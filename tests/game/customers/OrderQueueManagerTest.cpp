// The day's order plan: the first order, the unlock order, the run cap, coverage, on-demand batches and a
// table with nothing orderable, on the stepped world's fixed seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "game/customers/OrderQueueManager.h"
#include "game/customers/TestDrinks.h"
#include "game/day/DayFixture.h"

namespace game::testing {
namespace {

// Each test shapes the menu, the city, today's unlocks or the planner's settings, builds a day's
// queue through the planner, then reads the orders back. The planner asks the fixture for its
// recipes through a callback, so assigning the menu member before a build is enough to change what
// can be ordered. Picks draw on the global random generator, so tests that vary or replay a plan
// seed it right before building.
class OrderQueueManagerTest : public DayFixture {
public:
    void SetUp() override {
        // Runs first because the planner fetched below lives in the scene this sets up.
        DayFixture::SetUp();
        Data().unlockedShopItems = drinks.Unlocked();
        planner = OrderQueueManager::Instance();  // the day fixture's scene has it
        // The lambda reads the member when called and returns a copy, so a test can replace or
        // clear the menu later without installing the callback again.
        planner->orderableRecipes = [this] { return orderable; };
        planner->logPlannedQueueOnBuild = false;
    }

    // Stops as soon as the queue is empty, because one more dequeue would ask for an on-demand
    // batch and mix extra orders into the plan. The queue is left drained.
    std::vector<PickedDrinkRecipe> Plan() {
        planner->BuildQueueForDay();
        std::vector<PickedDrinkRecipe> orders;
        while (planner->HasOrders()) orders.push_back(*planner->DequeueNextOrder());
        return orders;
    }
    // Exactly one occurrence counts, so an ingredient listed twice in an order does not pass as
    // carried.
    static bool Has(const PickedDrinkRecipe& order, const IngredientScriptableObject* ingredient) {
        return std::count(order.allIngredients.begin(), order.allIngredients.end(), ingredient) == 1;
    }

    // Must stay declared before the menu below, which is initialised from it; members are built in
    // declaration order.
    TestDrinks drinks;
    std::vector<const DrinkRecipeScriptableObject*> orderable = drinks.All();
    OrderQueueManager* planner = nullptr;
};

TEST_F(OrderQueueManagerTest, FirstOrderIsTheCityDefaultElseAWeightedPick) {
    struct Case {
        Location city;
        Drink first;
    } cases[] = {
        {Location::Erbil, Drink::BlackTea},
        {Location::Baghdad, Drink::LemonBasrai},
        {Location::China, Drink::Coffee},  // no Chinese tea on this table: the only drink China orders
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Fmt::Enum(c.city));
        Data().location = c.city;
        const std::vector<PickedDrinkRecipe> orders = Plan();
        ASSERT_EQ(orders.size(), 20u);
        EXPECT_EQ(orders[0].recipe->drink, c.first);
        // A drink without weight in the city must not slip in through any slot. For China that
        // makes all 20 orders coffee, however long the run gets.
        for (const PickedDrinkRecipe& order : orders)
            EXPECT_GT(order.recipe->GetWeightForLocation(c.city), 0);
    }
}

TEST_F(OrderQueueManagerTest, SecondOrderIsTodaysUnlock) {
    struct Case {
        const char* name;
        // A null drink or ingredient means nothing of that kind was unlocked today. In the second
        // row the unlock equals the default, so black tea is expected twice in a row rather than
        // skipped.
        const DrinkRecipeScriptableObject* drink;
        const IngredientScriptableObject* ingredient;
        Drink second;
        bool carriesIngredient;
    } cases[] = {
        {"unlocked drink", drinks.greenTea, nullptr, Drink::GreenTea, false},
        {"unlocked drink is the default", drinks.blackTea, nullptr, Drink::BlackTea, false},
        {"unlocked extra", nullptr, drinks.saffron, Drink::GreenTea, true},
        {"drink wins over extra", drinks.coffeeRecipe, drinks.saffron, Drink::Coffee, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists outlive a plan, so without clearing, green tea from the first row would still
        // count as unlocked in the later ones.
        game->Recent().recentlyUnlockedDrink.clear();
        game->Recent().recentlyUnlockedIngredient.clear();
        if (c.drink) game->Recent().recentlyUnlockedDrink.push_back(c.drink);
        if (c.ingredient) game->Recent().recentlyUnlockedIngredient.push_back(c.ingredient);
        const std::vector<PickedDrinkRecipe> orders = Plan();
        ASSERT_GE(orders.size(), 2u);
        EXPECT_EQ(orders[0].recipe->drink, Drink::BlackTea);
        EXPECT_EQ(orders[1].recipe->drink, c.second);
        EXPECT_EQ(Has(orders[1], drinks.saffron), c.carriesIngredient);
    }
}

TEST_F(OrderQueueManagerTest, AnExtraNoDrinkListsGivesAnotherDrinkSecond) {
    game->Recent().recentlyUnlockedIngredient.push_back(drinks.lemon);  // a primary only, never an extra
    planner->defaultEstimatedOrdersPerDay = 1;                          // the two head slots still come
    // A single plan could avoid black tea by luck, so the rule is tried on many seeds.
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::Seed(static_cast<uint64_t>(seed));
        const std::vector<PickedDrinkRecipe> orders = Plan();
        ASSERT_EQ(orders.size(), 2u);
        EXPECT_NE(orders[1].recipe->drink, Drink::BlackTea);
    }
}

TEST_F(OrderQueueManagerTest, RunCapBreaksStreaks) {
    // Two drinks of equal weight: without a cap a drink repeats half the time; a cap of 1 forces a
    // change half the time it is reached, so repeats fall to a quarter.
    orderable = {drinks.greenTea, drinks.coffeeRecipe};  // both weigh 1 in Erbil
    struct Case {
        int cap;
        float repeats;
    } cases[] = {{1, 0.25f}, {1000, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cap);
        // Equal minimum and maximum leave the cap no range to vary in.
        planner->SetMinConsecutiveSameDrink(c.cap);
        planner->SetMaxConsecutiveSameDrink(c.cap);
        planner->defaultEstimatedOrdersPerDay = 4000;
        const std::vector<PickedDrinkRecipe> orders = Plan();
        int same = 0;
        // Starts at 2 so that the pair with the special first order is left out, which gives size
        // minus 2 comparisons. With about 4000 of them the random spread is under 0.01, well
        // inside the 0.04 tolerance.
        for (size_t i = 2; i < orders.size(); ++i) same += orders[i].recipe == orders[i - 1].recipe;
        EXPECT_NEAR(static_cast<float>(same) / static_cast<float>(orders.size() - 2), c.repeats, 0.04f);
    }
}

TEST_F(OrderQueueManagerTest, EveryDrinkAndUnlockedExtraComesAtLeastOnce) {
    // Black tea weighs so much that the picks alone would rarely bring the others.
    drinks.recipes[0].cityWeights = {{Location::Erbil, 1000}};
    for (int seed = 0; seed < 10; ++seed) {
        engine::Random::Seed(static_cast<uint64_t>(seed));
        const std::vector<PickedDrinkRecipe> orders = Plan();
        std::set<Drink> seen;
        std::set<const IngredientScriptableObject*> used;
        for (const PickedDrinkRecipe& order : orders) {
            seen.insert(order.recipe->drink);
            // Collects primaries and extras alike, over the whole day rather than per drink.
            used.insert(order.allIngredients.begin(), order.allIngredients.end());
            EXPECT_LE(order.allIngredients.size(), OrderQueueManager::MaxIngredientsPerOrder);
        }
        EXPECT_EQ(seen.size(), 4u);
        for (const auto* extra : {drinks.cardamom, drinks.mint, drinks.sugar, drinks.saffron}) {
            EXPECT_TRUE(used.count(extra)) << extra->ingredientName;
        }
        EXPECT_FALSE(used.count(drinks.cinnamon));  // locked
    }
}

TEST_F(OrderQueueManagerTest, PrimariesAtTheCapLeaveNoRoomForExtras) {
    struct Case {
        size_t primaries;
        // Primaries and extras share five places: 5 primaries leave 0, 4 leave 1 and 2 leave 3.
        size_t maxExtras;
    } cases[] = {{5, 0}, {4, 1}, {2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.primaries);
        DrinkRecipeScriptableObject& recipe = drinks.recipes[0];
        recipe.primaryIngredients.clear();
        const IngredientScriptableObject* fill[] = {drinks.leaves, drinks.water, drinks.lemon, drinks.green,
                                                    drinks.coffee};
        for (size_t i = 0; i < c.primaries; ++i) recipe.primaryIngredients.push_back({fill[i]});
        // With this as the only drink, every order has the primaries just set. The checks are
        // upper bounds, since an order may carry fewer extras.
        orderable = {&recipe};
        for (const PickedDrinkRecipe& order : Plan()) {
            EXPECT_LE(order.optionalIngredients.size(), c.maxExtras);
            EXPECT_LE(order.allIngredients.size(), OrderQueueManager::MaxIngredientsPerOrder);
        }
    }
}

TEST_F(OrderQueueManagerTest, AMissingDrinkWithNoSwappableSlotIsWarnedAbout) {
    planner->defaultEstimatedOrdersPerDay = 1;
    // The single slot belongs to the first order, which coverage may not replace, so the plan
    // stays at one and the missing drink is only logged.
    EXPECT_EQ(Plan().size(), 1u);
    EXPECT_TRUE(headless.log().Contains(
        engine::LogLevel::Warning,
        "OrderQueueManager: could not place 'GreenTea' into queue (no swappable slot available)"));
}

TEST_F(OrderQueueManagerTest, ADayLongerThanThePlanGetsBatchesOnDemand) {
    planner->logPlannedQueueOnBuild = true;
    planner->BuildQueueForDay();
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(planner->DequeueNextOrder());
    EXPECT_FALSE(planner->HasOrders());
    ASSERT_TRUE(planner->DequeueNextOrder());  // the 21st customer
    // The refill adds 10 orders and this call already took one of them.
    EXPECT_EQ(planner->PlannedOrderCount(), 9);
    // Nine calls empty the first batch and the tenth triggers the second, again leaving 9.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(planner->DequeueNextOrder());  // the 31st makes another
    EXPECT_EQ(planner->PlannedOrderCount(), 9);
    int refills = 0;
    for (const std::string& line : headless.log().Texts(engine::LogLevel::Info)) {
        refills += line == "OrderQueueManager: refilled queue with 10 extra orders (day overran estimate)";
    }
    EXPECT_EQ(refills, 2);
    // The view keeps orders already handed out: 20 planned plus two batches of 10.
    ASSERT_EQ(planner->plannedQueueDebugView.size(), 40u);
    // Searching backwards from position 0 makes this a prefix test; entries are numbered from
    // zero.
    EXPECT_EQ(planner->plannedQueueDebugView[5].rfind("#05  ", 0), 0u) << planner->plannedQueueDebugView[5];
}

TEST_F(OrderQueueManagerTest, NothingOrderableGivesNoOrder) {
    orderable.clear();
    planner->BuildQueueForDay();
    EXPECT_FALSE(planner->HasOrders());
    // The empty queue tries a batch, finds no recipe and returns no order, logging an error apart
    // from the build's warning.
    EXPECT_FALSE(planner->DequeueNextOrder());
    EXPECT_TRUE(headless.log().Contains(engine::LogLevel::Warning,
                                        "OrderQueueManager: no orderable recipes; queue stays empty"));
    EXPECT_TRUE(
        headless.log().Contains(engine::LogLevel::Error, "OrderQueueManager: no order available to dequeue"));
}

TEST_F(OrderQueueManagerTest, ASeedReplaysTheDay) {
    engine::Random::Seed(7);
    planner->BuildQueueForDay();
    // Copied, because the second build fills the same view again.
    const std::vector<std::string> first = planner->plannedQueueDebugView;
    planner->ClearQueue();
    // The first build advanced the generator, so it must be seeded again to repeat the same picks.
    engine::Random::Seed(7);
    planner->BuildQueueForDay();
    EXPECT_EQ(planner->plannedQueueDebugView, first);
}

}  // namespace
}  // namespace game::testing
