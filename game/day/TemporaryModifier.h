#pragma once

#include <cstdint>

namespace game {

// A claimed reward's effect that lasts until its expiry (UTC ticks) or until the game quits; not saved.
struct TemporaryModifier {
    float amount = 0;
    int64_t expireAtUtcTimestamp = 0;

    int64_t expireAtUtc() const { return expireAtUtcTimestamp; }
    void SetExpireAtUtc(int64_t ticks) { expireAtUtcTimestamp = ticks; }
};

}  // namespace game
