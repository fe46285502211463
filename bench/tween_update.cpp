// Update cost of the tween engine with 10,000 running tweens: value tweens of floats and vectors with
// endless loops, and endless sequences of three steps and a callback. Reports the time per tween per
// frame and the heap allocations per frame (there should be none once running).
#include <benchmark/benchmark.h>

#include <vector>

#include "CountingAllocator.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::TweenOwner;
using engine::TweenRunner;
using engine::Vector2;

constexpr int kTweens = 10000;
constexpr int kSequences = 2000;  // each counts as one running tween; its three steps ride inside it

void TweenUpdate(benchmark::State& state) {
    TweenRunner runner;
    TweenRunner::SetCurrent(&runner);
    std::vector<float> floats(kTweens);
    std::vector<Vector2> points(kTweens);
    int callbacks = 0;
    for (int i = 0; i < kTweens - kSequences; ++i) {
        const float duration = 0.5f + static_cast<float>(i % 7) * 0.25f;
        if (i % 2 == 0) {
            float* f = &floats[i];
            Tween::To(
                TweenOwner::Detached(), [f] { return *f; }, [f](float v) { *f = v; }, 1.0f, duration)
                .SetLoops(-1, LoopType::Yoyo)
                .SetEase(static_cast<Ease>(i % 31));
        } else {
            Vector2* p = &points[i];
            Tween::To(
                TweenOwner::Detached(), [p] { return *p; }, [p](Vector2 v) { *p = v; }, Vector2{10.0f, 5.0f},
                duration)
                .SetLoops(-1, LoopType::Restart);
        }
    }
    for (int i = 0; i < kSequences; ++i) {
        float* f = &floats[kTweens - kSequences + i];
        Sequence seq = Sequence::Create(TweenOwner::Detached());
        seq.Append(Tween::To(
                       TweenOwner::Detached(), [f] { return *f; }, [f](float v) { *f = v; }, 1.0f, 0.3f))
            .Join(Tween::To(
                TweenOwner::Detached(), [f] { return *f; }, [f](float v) { *f = v * 0.5f; }, 2.0f, 0.2f))
            .Append(Tween::To(
                TweenOwner::Detached(), [f] { return *f; }, [f](float v) { *f = v; }, 0.0f, 0.4f))
            .AppendCallback([&callbacks] { ++callbacks; })
            .SetLoops(-1);
    }
    runner.Update(1.0f / 60.0f);  // first update: every tween starts
    const long before = bench::Allocations();
    for (auto _ : state) {
        runner.Update(1.0f / 60.0f);
        benchmark::DoNotOptimize(floats.data());
        benchmark::DoNotOptimize(points.data());
    }
    const long allocations = bench::Allocations() - before;
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(kTweens),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["running"] = runner.ActiveCount();
    TweenRunner::SetCurrent(nullptr);
}

// Steady churn on top of 10,000 running tweens: every frame 100 short tweens bound to 100 targets are
// killed by target and made again (as an item reset does), which must reuse pooled records.
void TweenChurn(benchmark::State& state) {
    TweenRunner runner;
    TweenRunner::SetCurrent(&runner);
    std::vector<float> floats(kTweens + 100);
    for (int i = 0; i < kTweens; ++i) {
        float* f = &floats[i];
        Tween::To(
            TweenOwner::Detached(), [f] { return *f; }, [f](float v) { *f = v; }, 1.0f, 1.0f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    auto churn = [&] {
        for (uint64_t target = 1; target <= 100; ++target) {
            runner.KillTarget(target, false);
            float* f = &floats[kTweens + target - 1];
            const Tween t = Tween::To(
                TweenOwner::Detached(), [f] { return *f; }, [f](float v) { *f = v; }, 1.0f, 0.5f);
            runner.SetTarget(t.id(), target);
        }
    };
    for (int warm = 0; warm < 3; ++warm) {
        churn();
        runner.Update(1.0f / 60.0f);
    }
    const long before = bench::Allocations();
    for (auto _ : state) {
        churn();
        runner.Update(1.0f / 60.0f);
        benchmark::DoNotOptimize(floats.data());
    }
    const long allocations = bench::Allocations() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    TweenRunner::SetCurrent(nullptr);
}

}  // namespace

BENCHMARK(TweenUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweenChurn)->Unit(benchmark::kMicrosecond);
