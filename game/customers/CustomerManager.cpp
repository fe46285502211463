#include "game/customers/CustomerManager.h"

#include "game/day/GameManager.h"

namespace game {

void CustomerManager::GenerateFirstCustomer() {
    generateCustomers = true;
    if (GameManager* game = GameManager::Instance()) game->SetTimeProgressing(true);
}

}  // namespace game
