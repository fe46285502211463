#pragma once

#include <functional>
#include <string>

#include "game/foundation/save/StatisticNumber.h"

namespace game {

// A running sum. onValueChanged (run-time only, never saved) hears every new total.
template <StatisticNumber T>
struct CountedValue {
    T total{};
    std::function<void(T)> onValueChanged;

    // Adds amount in T's arithmetic, then tells the listener the new total.
    void Add(T amount) {
        total = StatisticSum(total, amount);
        if (onValueChanged) onValueChanged(total);
    }

    std::string ToString() const { return "Current: " + StatisticText(total); }

    template <class V>
    void Fields(V& v) {
        v("total", total);
    }
};

}  // namespace game
