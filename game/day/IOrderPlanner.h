#pragma once

namespace game {

// The day's order plan as the day start needs it: build it from what the table can make, or drop it.
// The customer subsystem implements it; the day holds one, set by the scene.
class IOrderPlanner {
public:
    virtual ~IOrderPlanner() = default;
    // Plans the day's orders.
    virtual void BuildQueueForDay() = 0;
    // Drops every planned order.
    virtual void ClearQueue() = 0;
};

}  // namespace game
