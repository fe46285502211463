#pragma once

#include <cstdint>

namespace game {

// The running day's totals, shared in place with the subsystems that count them (payments, the table's
// charges, the customers) and reset at every day start. Not saved.
struct DayTotals {
    float sales = 0;
    float tips = 0;
    float supplyCost = 0;
    float dailySatisfaction = 0;  // sum of the served customers' payment fractions
    int32_t customersGenerated = 0;
    int32_t customersServed = 0;
    int32_t customersLeft = 0;
    bool isSweetServedToday = false;
};

}  // namespace game
