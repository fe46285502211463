#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Wall-clock time in UTC as 100 ns ticks since 0001-01-01 00:00, the unit the save file stores. Tests
// inject a source so that saved times are known values.
class UtcClock {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    // Ticks at 1970-01-01 00:00 UTC.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    // The current time from the injected source, or the system clock.
    static int64_t NowTicks();
    // Replaces the source until Reset; thread-safe.
    static void Inject(std::function<int64_t()> source);
    static void Reset();
};

}  // namespace engine
