/*
 * Checks the tick clock against known values and the system time, and the reported version against
 * the ZV_VERSION build macro.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/platform/AppInfo.h"
#include "engine/platform/UtcClock.h"

using engine::UtcClock;

TEST(UtcClock, CountsTicksFromYearOneAndCanBeInjected) {
    // 2000-01-01 00:00 UTC is 946684800 s after the Unix epoch and 630822816000000000 ticks after year one.
    EXPECT_EQ(UtcClock::kUnixEpochTicks + 946684800LL * UtcClock::kTicksPerSecond, 630822816000000000LL);

    int64_t now =
        (static_cast<int64_t>(std::time(nullptr))) * UtcClock::kTicksPerSecond + UtcClock::kUnixEpochTicks;
    // Five seconds of slack cover the fraction that std::time drops and the rounding to double.
    EXPECT_NEAR(static_cast<double>(UtcClock::NowTicks()), static_cast<double>(now),
                5.0 * UtcClock::kTicksPerSecond);

    UtcClock::Inject([] { return int64_t{638000000000000000}; });
    EXPECT_EQ(UtcClock::NowTicks(), 638000000000000000);
    // Undoes the injection; otherwise later tests in this process would read the frozen time.
    UtcClock::Reset();
    EXPECT_NEAR(static_cast<double>(UtcClock::NowTicks()), static_cast<double>(now),
                5.0 * UtcClock::kTicksPerSecond);
}

TEST(AppInfo, ReportsTheBuildVersion) {
    EXPECT_EQ(engine::AppInfo::Version(), ZV_VERSION);
}
