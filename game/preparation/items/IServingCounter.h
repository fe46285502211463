#pragma once
// What a serving cup asks of the customers, who sit above this folder: to bring the order cards out as
// drop targets while a filled cup is carried, and, for a drop, the order card and the customer that the
// pointer reached. The customer manager implements the counter and each customer the served side; the
// scene hands the counter to the preparation table.
#include <string>

#include "game/foundation/types/Container.h"

namespace engine {
class Object;
}

namespace game {

class PreparationSteps;

class IServedCustomer {
public:
    virtual ~IServedCustomer() = default;
    virtual bool CanBeServed() const = 0;
    virtual void MarkCustomerAsServed() = 0;
    virtual void StopDecreasingSatisfaction() = 0;
    // Judges the cup's log against the order and pays.
    virtual void ServeOrder(const PreparationSteps& steps, Container container) = 0;
    // The customer's card in its card slot slides away.
    virtual void ServeOrderCard() = 0;
    virtual const std::string& CustomerName() const = 0;
};

class IServingCounter {
public:
    virtual ~IServingCounter() = default;
    // A filled cup is lifted: the order cards grow and enlarge on hover.
    virtual void ShowOrderCardTargets() = 0;
    // Its drag ended (or a reset cut it short): the cards shrink back and stop reacting.
    virtual void HideOrderCardTargets() = 0;
    // The order card on the object or its ancestors, or null.
    virtual engine::Object* FindOrderCard(engine::Object* under) const = 0;
    // The customer on the object or its ancestors; else, for a drop on a card, the customer standing at
    // the counter slot of the card's slot. Null when there is none.
    virtual IServedCustomer* FindCustomer(engine::Object* under, engine::Object* card) const = 0;
};

}  // namespace game
