#pragma once

#include "game/day/IOrderPlanner.h"
#include "game/foundation/runtime/Singleton.h"

namespace game {

// The day's order plan.
// Still missing: the planner itself (default drink, streaks, weighted picks, coverage passes); this
// stand-in plans nothing.
class OrderQueueManager : public Singleton<OrderQueueManager>, public IOrderPlanner {
public:
    // Plans the day's orders from what the table can make.
    void BuildQueueForDay() override {}
    // Drops every planned order.
    void ClearQueue() override {}
};

}  // namespace game
