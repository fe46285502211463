#pragma once

#include "game/foundation/runtime/Singleton.h"

namespace game {

// The day's order plan.
// Still missing: the planner itself (default drink, streaks, weighted picks, coverage passes); this
// stand-in only counts the builds and clears.
class OrderQueueManager : public Singleton<OrderQueueManager> {
public:
    // Plans the day's orders from what the table can make.
    void BuildQueueForDay() { ++builds; }
    // Drops every planned order.
    void ClearQueue() { ++clears; }

    int builds = 0;
    int clears = 0;
};

}  // namespace game
