#pragma once

#include <cstdint>

namespace game {

// The saved daily-login streak: when the last reward was claimed (UTC ticks), the streak day 0..6 and
// whether today's reward is taken. A new game has all of it zero or false.
struct DailyLoginData {
    int64_t lastTimeRewardReceivedAtUtcTimestamp = 0;
    int32_t daysLoggedInIndex = 0;
    bool isRewardClaimedToday = false;

    bool operator==(const DailyLoginData&) const = default;

    template <class V>
    void Fields(V& v) {
        v("lastTimeRewardReceivedAtUtcTimestamp", lastTimeRewardReceivedAtUtcTimestamp);
        v("daysLoggedInIndex", daysLoggedInIndex);
        v("isRewardClaimedToday", isRewardClaimedToday);
    }
};

}  // namespace game
