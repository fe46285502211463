#pragma once

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "game/foundation/save/StatisticNumber.h"

namespace game {

// A current value and the highest current value ever seen. onHighestValueChanged (run-time only) hears a
// new highest.
template <StatisticNumber T>
struct BoundedValue {
    T current{};
    T highest{};
    std::function<void()> onHighestValueChanged;

    // current += amount, then the highest is updated.
    void Add(T amount) {
        current = StatisticSum(current, amount);
        UpdateBounds();
    }
    // current = amount, then the highest is updated.
    void Set(T amount) {
        current = amount;
        UpdateBounds();
    }

    std::string ToString() const {
        return "Current: " + StatisticText(current) + ", Highest: " + StatisticText(highest);
    }

    template <class V>
    void Fields(V& v) {
        v("current", current);
        v("highest", highest);
    }

private:
    void UpdateBounds() {
        if (!(current > highest)) return;
        highest = current;
        if (onHighestValueChanged) {
            engine::Log::Info("onHighestValueChanged: " + StatisticText(highest));
            onHighestValueChanged();
        }
    }
};

}  // namespace game
