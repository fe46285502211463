// Frame cost of the component update loop: a scene of 10,000 objects with one updating component each.
// Reported per component update (items per second is the inverse).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/ManualRealClock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

class Spinner : public engine::Component {
public:
    void Update() override { angle += 0.5f; }
    float angle = 0.0f;
};

void BM_UpdateTenThousand(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world(std::make_unique<engine::ManualRealClock>(), 1);
    for (int i = 0; i < count; ++i) engine::Object::Create("spinner")->AddComponent<Spinner>();
    world.Step(1.0f / 60.0f);  // starts everything, so the loop below is steady play
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_update"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateTenThousand)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
