/*
 * Gives each manager an object of its own under the managers node, then registers both with the
 * game manager and returns the same two pointers, so the caller and the game share one instance of
 * each.
 */
#include "game/scene/CustomersBuilder.h"

#include "engine/core/Object.h"
#include "game/customers/CustomerManager.h"
#include "game/customers/OrderQueueManager.h"
#include "game/day/GameManager.h"

namespace game {

CustomersBuilder::Objects CustomersBuilder::Build(engine::Object& managers, GameManager& game) {
    Objects out;
    out.customerManager =
        engine::Object::Create("CustomerManager", &managers)->AddComponent<CustomerManager>();
    out.orderQueueManager =
        engine::Object::Create("OrderQueueManager", &managers)->AddComponent<OrderQueueManager>();
    game.SetCustomerFlow(out.customerManager);
    game.SetOrderPlanner(out.orderQueueManager);
    return out;
}

}  // namespace game
