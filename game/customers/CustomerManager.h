#pragma once

#include <vector>

#include "game/day/ICustomerFlow.h"
#include "game/foundation/runtime/Singleton.h"

namespace engine {
class Object;
}

namespace game {

// Puts customers at the counter.
// Still missing: customers, slots, order cards, the spawn loop and the crowd. This stand-in lets a day run
// without them: the first customer "shows its order" at once (the clock starts) and the counter stays
// empty, so the game manager closes the day itself when the clock stops.
class CustomerManager : public Singleton<CustomerManager>, public ICustomerFlow {
public:
    // Brings the day's first customer; here the clock starts at once, as the order showing would.
    void GenerateFirstCustomer() override;
    // Lets the spawn loop create customers (stopped at the day's end).
    void StopGeneratingCustomers() override { generateCustomers = false; }
    // Sends the background crowd away.
    void StartCrowdLeaveSequence() override {}
    // Forgets who stands in the two crowd layers (a day's reset).
    void ClearCrowdOccupants() override {}
    // True while someone stands at the counter.
    bool HasCustomersAtCounter() const override { return !customerDataQueue.empty(); }

    // The customers at the counter, in arrival order (always empty here).
    std::vector<engine::Object*> customerDataQueue;
    bool generateCustomers = false;
};

}  // namespace game
