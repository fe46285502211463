#pragma once
// Installs the customer subsystem's managers (the counter and the day's order planner) and hands them to
// the game manager as its customer flow and order planner.
namespace engine {
class Object;
}

namespace game {

class CustomerManager;
class GameManager;
class OrderQueueManager;

class CustomersBuilder {
public:
    struct Objects {
        CustomerManager* customerManager = nullptr;
        OrderQueueManager* orderQueueManager = nullptr;
    };

    static Objects Build(engine::Object& managers, GameManager& game);
};

}  // namespace game
