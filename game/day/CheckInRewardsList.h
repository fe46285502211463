#pragma once

#include <vector>

#include "game/day/LoginReward.h"

namespace game {

// The rewards of one day of the seven-day login cycle (a day may give several).
struct CheckInRewardsList {
    std::vector<LoginReward> rewards;
};

}  // namespace game
