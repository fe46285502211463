#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/save/AverageValue.h"
#include "game/foundation/save/BoundedValue.h"
#include "game/foundation/save/CountedValue.h"
#include "game/foundation/save/StatisticsKeyValuePair.h"
#include "game/foundation/types/Drink.h"
#include "game/foundation/types/Ingredient.h"

namespace game {

// The lifetime statistics of one save, kept inside the save record and written with it. Change it only
// through the Statistics facade. The two lists hold one pair per key, in order of first count.
struct StatisticsData {
    using DrinkCount = StatisticsKeyValuePair<Drink, CountedValue<uint64_t>>;
    using IngredientCount = StatisticsKeyValuePair<Ingredient, CountedValue<uint64_t>>;

    CountedValue<uint64_t> customerServed;
    CountedValue<uint64_t> sweetServed;
    BoundedValue<float> cash;
    CountedValue<float> tip;
    CountedValue<float> sales;
    AverageValue<float> satisfaction;
    std::vector<DrinkCount> drinksSold;
    std::vector<IngredientCount> ingredientsUsed;
    CountedValue<uint64_t> perfectPourCount;
    CountedValue<uint64_t> perfectHeatCount;
    CountedValue<uint64_t> perfectFoamCount;

    template <class V>
    void Fields(V& v) {
        v("customerServed", customerServed);
        v("sweetServed", sweetServed);
        v("cash", cash);
        v("tip", tip);
        v("sales", sales);
        v("satisfaction", satisfaction);
        v("drinksSold", drinksSold);
        v("ingredientsUsed", ingredientsUsed);
        v("perfectPourCount", perfectPourCount);
        v("perfectHeatCount", perfectHeatCount);
        v("perfectFoamCount", perfectFoamCount);
    }
};

}  // namespace game
