// A steady frame of the busiest day allocates nothing on the heap: customers waiting, kettles heating, a
// cup filling and spilling, another dragged across the table, and every canvas's draw list collected. In
// an executable of its own, as it counts every operator new of the process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/BusiestDay.h"
#include "bench/CountingAllocator.h"
#include "engine/ui/Canvas.h"

namespace {

TEST(SteadyFrameTest, BusiestDayFramesAllocateNothingOnceEveryPourHasPlayedOnce) {
    bench::BusiestDay day("zv_steady_frame_" + std::to_string(::getpid()));
    std::vector<engine::DrawItem> drawList;
    drawList.reserve(8192);
    // Two pours warm every cup, spill, ring and list; the next two are measured, each ending and
    // spilling inside the count (starting a pour is a tap, outside it).
    for (int64_t frame = 0; frame < 2 * bench::kFramesPerPour; ++frame) {
        if (frame % bench::kFramesPerPour == 0) day.KeepTheDayBusy();
        day.Frame(drawList);
    }
    long allocations = 0;
    size_t drawn = 0;
    for (int64_t frame = 0; frame < 2 * bench::kFramesPerPour; ++frame) {
        if (frame % bench::kFramesPerPour == 0) day.KeepTheDayBusy();
        const long before = bench::Allocations();
        drawn = day.Frame(drawList);
        allocations += bench::Allocations() - before;
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(drawn, 100u);
    EXPECT_EQ(day.Waiting(), 3);
}

}  // namespace
