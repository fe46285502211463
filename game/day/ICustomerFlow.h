#pragma once

namespace game {

// What the day asks of the counter: bring the first customer, stop new ones at the day's end, send the
// background crowd away and forget it at a day's reset, and whether anyone still waits to be served.
// The customer subsystem implements it; the day holds one, set by the scene.
class ICustomerFlow {
public:
    virtual ~ICustomerFlow() = default;
    // Brings the day's first customer; the clock starts when it shows its order.
    virtual void GenerateFirstCustomer() = 0;
    // No new customer comes from now on (the day's end).
    virtual void StopGeneratingCustomers() = 0;
    // Sends the background crowd away.
    virtual void StartCrowdLeaveSequence() = 0;
    // Takes every crowd member off the street at once (a day's reset).
    virtual void ClearCrowdOccupants() = 0;
    // True while someone stands at the counter.
    virtual bool HasCustomersAtCounter() const = 0;
};

}  // namespace game
