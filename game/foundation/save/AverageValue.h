#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/foundation/save/StatisticNumber.h"

namespace game {

// A sum, the number of samples and their mean. onAverageValueChanged (run-time only) hears each sample.
template <StatisticNumber T>
struct AverageValue {
    T total{};
    int64_t count = 0;
    double average = 0.0;
    std::function<void()> onAverageValueChanged;

    // Counts the sample first, then adds it and recomputes the mean in double.
    void Add(T amount) {
        count = static_cast<int64_t>(static_cast<uint64_t>(count) + 1);
        total = StatisticSum(total, amount);
        average = static_cast<double>(total) / static_cast<double>(count);
        if (onAverageValueChanged) onAverageValueChanged();
    }

    std::string ToString() const {
        return "Current: " + StatisticText(total) + ", Count: " + std::to_string(count) +
               ", Average: " + StatisticText(average);
    }

    template <class V>
    void Fields(V& v) {
        v("total", total);
        v("count", count);
        v("average", average);
    }
};

}  // namespace game
