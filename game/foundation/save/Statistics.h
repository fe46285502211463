#pragma once

#include <cstdint>

#include "game/foundation/save/StatisticsData.h"
#include "game/foundation/types/Drink.h"
#include "game/foundation/types/Ingredient.h"

namespace game {

// The one way game code changes the lifetime statistics: every operation acts on the statistics of the
// save record the DataManager holds at the moment of the call, and none writes the file (the record
// reaches the disk at the next checkpoint). Without a loaded record an operation logs an error and does
// nothing, and the getters return nullptr.
class Statistics {
public:
    static void SetCash(float amount);
    static void AddCash(float amount);
    static void AddCustomerServed(uint64_t amount);
    static void AddSweetsServed();
    static void AddTip(float amount);
    static void AddSales(float amount);
    static void AddCustomerSatisfaction(float amount);
    static void AddPerfectPour();
    static void AddPerfectHeat();
    static void AddPerfectFoam();
    // Adds 1 to the drink's counter, creating it (in order of first count) when missing.
    static void AddDrinkSold(Drink drink);
    static void AddIngredientUsed(Ingredient ingredient);

    // The live value objects of the record.
    static CountedValue<uint64_t>* GetCustomerServed();
    static CountedValue<uint64_t>* GetSweetsServed();
    static CountedValue<float>* GetTip();
    static BoundedValue<float>* GetCash();
    static CountedValue<float>* GetSales();
    static CountedValue<uint64_t>* GetPerfectPour();
    static CountedValue<uint64_t>* GetPerfectHeat();
    static CountedValue<uint64_t>* GetPerfectFoam();
    // A copy of the key's counter, or a zero counter when it was never counted (the list is not changed).
    static CountedValue<uint64_t> GetDrinkUsedCount(Drink drink);
    static CountedValue<uint64_t> GetIngredientUsedCount(Ingredient ingredient);

private:
    static StatisticsData* Data();
};

}  // namespace game
