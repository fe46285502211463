#pragma once

#include "game/day/LoginRewardType.h"

namespace game {

// One authored reward of a daily-login day: its kind and how much.
struct LoginReward {
    LoginRewardType rewardType = LoginRewardType::Cash;
    float amount = 0;
};

}  // namespace game
