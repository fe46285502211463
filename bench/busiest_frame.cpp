// The busiest frame of a day (bench/BusiestDay.h), headless. One iteration is one frame: the update, the
// drag step and the canvases' draw lists as the renderer collects them. Counters: C++ allocations per
// frame over the run and once steady (from the third pour on), the share of frames that allocated at all
// (a steady frame allocates nothing, the pour ending and its spill included; the pour's start is set up
// outside the timing), the items drawn and the customers still waiting at the end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "BusiestDay.h"
#include "CountingAllocator.h"
#include "engine/ui/Canvas.h"

namespace {

void BM_BusiestFrame(benchmark::State& state) {
    static bench::BusiestDay scene("zv_bench_busiest_frame");
    std::vector<engine::DrawItem> drawList;
    drawList.reserve(8192);
    uint64_t allocations = 0;
    int64_t framesAllocating = 0;
    // Steady: from the third pour on (every cup, spill and ring has been shown once), over the whole
    // life of the scene, which outlives each of the library's runs.
    static int64_t sceneFrames = 0;
    uint64_t steadyAllocations = 0;
    int64_t steadyFrames = 0;
    size_t drawn = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        if (frames % bench::kFramesPerPour == 0) {
            state.PauseTiming();
            scene.KeepTheDayBusy();
            state.ResumeTiming();
        }
        const uint64_t before = static_cast<uint64_t>(bench::Allocations());
        drawn = scene.Frame(drawList);
        benchmark::DoNotOptimize(drawList.data());
        const uint64_t made = static_cast<uint64_t>(bench::Allocations()) - before;
        allocations += made;
        framesAllocating += made > 0;
        ++frames;
        if (++sceneFrames > 2 * bench::kFramesPerPour) {
            steadyAllocations += made;
            ++steadyFrames;
        }
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["steady_allocations_per_frame"] =
        steadyFrames > 0 ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0;
    state.counters["allocating_frames_percent"] =
        100.0 * static_cast<double>(framesAllocating) / static_cast<double>(frames);
    state.counters["draw_items"] = static_cast<double>(drawn);
    state.counters["customers_waiting"] = scene.Waiting();
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
