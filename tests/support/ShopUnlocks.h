#pragma once

namespace game {
class GameManager;
}

namespace game::testing {

// Everything the shop sells, unlocked through the shop's own unlock (the table shows every item at once).
void UnlockEverythingTheShopSells(GameManager& game);

}  // namespace game::testing
