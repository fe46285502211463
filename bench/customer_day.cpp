// A whole day at the counter, headless and undrawn: the real main scene from the day start to its close,
// every customer served as soon as it can be. Reports the wall time of a day against the game time it
// covers, and the heap allocations of quiet frames (no arrival, serve or departure in them), which should
// be none once the pools are warm. (The engine's event system still sorts its canvases into a fresh
// buffer every frame: one allocation a frame that is not the counter's.)
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "CountingAllocator.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualRealClock.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "game/customers/CustomerManager.h"
#include "game/day/GameManager.h"
#include "game/preparation/judging/PreparationSteps.h"
#include "game/scene/GameApp.h"
#include "support/TestTemp.h"

namespace {

struct DayRun {
    double wallSeconds = 0;
    float gameSeconds = 0;
    int customers = 0;
    long quietFrames = 0;
    long quietAllocations = 0;
};

// Serves everyone who can be served; true when anyone was.
bool ServeEveryone(game::CustomerManager& customers) {
    bool served = false;
    for (game::CustomerController* customer : customers.customerDataQueue) {
        if (!customer->CanBeServed()) continue;
        customer->MarkCustomerAsServed();
        customer->ServeOrder(game::PreparationSteps(game::Container::Zimbrel), game::Container::Zimbrel);
        served = true;
    }
    return served;
}

DayRun RunOneDay(game::GameApp& app) {
    DayRun run;
    engine::World world(std::make_unique<engine::ManualRealClock>(), 42);
    app.Start(world, false);
    for (int i = 0; i < 5; ++i) world.Step(1.0f / 60.0f);
    game::GameManager& game = *game::GameManager::Instance();
    game::CustomerManager& customers = *game::CustomerManager::Instance();
    game.StartNewDay(false);
    const float start = engine::Time::time();
    const auto wallStart = std::chrono::steady_clock::now();
    // The first minutes warm the pools (every slot filled and emptied once).
    const float warm = start + 20.0f;
    while (game.IsDayActive() && engine::Time::time() - start < 600.0f) {
        const bool served = ServeEveryone(customers);
        const size_t before = customers.customerDataQueue.size();
        const int generated = game.Totals().customersGenerated;
        const long allocations = bench::Allocations();
        world.Step(1.0f / 60.0f);
        const bool quiet = !served && customers.customerDataQueue.size() == before &&
                           game.Totals().customersGenerated == generated;
        if (quiet && engine::Time::time() > warm) {
            ++run.quietFrames;
            run.quietAllocations += bench::Allocations() - allocations;
        }
    }
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    run.gameSeconds = engine::Time::time() - start;
    run.customers = game.Totals().customersGenerated;
    return run;
}

void BM_FullDayAtTheCounter(benchmark::State& state) {
    const std::filesystem::path folder = engine::TestTemp() / "zv_bench_customer_day";
    std::filesystem::create_directories(folder);
    engine::DataFolder::Override(folder);
    engine::Preferences::UseMemory();
    engine::LogCapture quiet;  // the day's log lines stay out of the output
    game::GameApp app(game::GameApp::Options{ZV_ASSET_DIR, {}});
    std::string error;
    if (!app.Load(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    DayRun total;
    for (auto _ : state) {
        const DayRun run = RunOneDay(app);
        total.wallSeconds += run.wallSeconds;
        total.gameSeconds += run.gameSeconds;
        total.customers += run.customers;
        total.quietFrames += run.quietFrames;
        total.quietAllocations += run.quietAllocations;
    }
    const double days = static_cast<double>(state.iterations());
    state.counters["day_wall_ms"] = total.wallSeconds / days * 1000.0;
    state.counters["speedup"] = total.gameSeconds / total.wallSeconds;
    state.counters["customers_per_day"] = total.customers / days;
    state.counters["allocs_per_quiet_frame"] =
        total.quietFrames > 0
            ? static_cast<double>(total.quietAllocations) / static_cast<double>(total.quietFrames)
            : 0;
    engine::DataFolder::Override({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FullDayAtTheCounter)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
