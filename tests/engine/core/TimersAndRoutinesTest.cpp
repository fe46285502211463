/*
 * Checks when delayed calls, coroutine routines and callbacks posted to the main thread run, by
 * stepping a HeadlessWorld frame by frame. Step takes a frame count and a frame delta for scaled
 * time, while AdvanceRealTime moves the real clock separately, so one can stand still while the
 * other runs. Callbacks and routines leave their trace in counters or logs, which the tests
 * compare with the frames stepped. Handles report whether work is still waiting, even after its
 * owner or component was destroyed.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Probe.h"
#include "engine/core/MainThread.h"
#include "engine/core/Timers.h"

namespace engine {
namespace {

struct TimerCase {
    const char* name;
    TimeKind kind;
    float timeScale;
    float delay;
    int framesBefore;     // frames that must not fire it
    double realPerFrame;  // real seconds the clock moves before each frame
};
void PrintTo(const TimerCase& c, std::ostream* os) {
    *os << c.name;
}

class TimerTiming : public ::testing::TestWithParam<TimerCase> {};

// Steps up to the frame just before the delay is reached, where the timer must still be pending,
// then one frame further, where it must fire.
TEST_P(TimerTiming, FiresInTheFirstFrameThatReachesTheDelay) {
    const TimerCase& c = GetParam();
    HeadlessWorld hw;
    Time::SetTimeScale(c.timeScale);
    int calls = 0;
    TimerHandle t = Timers::Invoke(
        c.delay, [&calls] { ++calls; }, c.kind);
    for (int i = 0; i < c.framesBefore; ++i) {
        // The clock moves before the step, so the frame about to run already sees the new real
        // time.
        hw.AdvanceRealTime(c.realPerFrame);
        hw.Step(1, 0.25f);
        ASSERT_EQ(calls, 0) << "frame " << i + 1;
        ASSERT_TRUE(t.IsPending());
    }
    hw.AdvanceRealTime(c.realPerFrame);
    hw.Step(1, 0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(t.IsPending());
    // A fired timer stays spent: ten real seconds are many times the longest real delay of 1 s,
    // and there must be no second call.
    hw.AdvanceRealTime(10.0);
    hw.Step(3, 0.25f);
    EXPECT_EQ(calls, 1);
}

// At half speed a 0.25 s frame adds 0.125 s, so seven frames give 0.875 s and the eighth reaches
// 1.0 s. In the last row three frames give 0.375 s of real time; if frame deltas counted, 0.5 s
// would be reached in the second frame. These values are binary fractions, so their sums carry no
// rounding error.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TimerTiming,
    ::testing::Values(TimerCase{"Scaled", TimeKind::Scaled, 1.0f, 1.0f, 3, 0.0},
                      TimerCase{"ScaledAtHalfSpeed", TimeKind::Scaled, 0.5f, 1.0f, 7, 0.0},
                      // Paused game time: only the real clock moves it.
                      TimerCase{"RealWhilePaused", TimeKind::Real, 0.0f, 1.0f, 1, 0.5},
                      TimerCase{"RealIgnoresFrameDelta", TimeKind::Real, 1.0f, 0.5f, 3, 0.125}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Timers, CancelOwnerAndOrder) {
    HeadlessWorld hw;
    std::vector<int> order;
    TimerHandle cancelled = Timers::Invoke(0.1f, [&order] { order.push_back(-1); });
    Object* owner = Object::Create("owner");
    TimerHandle owned = Timers::Invoke(
        0.1f, [&order] { order.push_back(-2); }, TimeKind::Scaled, owner);
    // Scheduled before the two 0.1 s timers but due later. All come due in the one 0.5 s step, so
    // the result 1, 11, 2 needs sorting by due time first and by scheduling order among equals.
    Timers::Invoke(0.2f, [&order] { order.push_back(2); });
    Timers::Invoke(0.1f, [&order] { order.push_back(1); });
    Timers::Invoke(0.1f, [&order] { order.push_back(11); });
    cancelled.Cancel();
    EXPECT_FALSE(cancelled.IsPending());
    EXPECT_TRUE(owned.IsPending());
    Object::Destroy(owner);
    hw.Step(1, 0.5f);
    EXPECT_FALSE(owned.IsPending());
    EXPECT_EQ(order, (std::vector<int>{1, 11, 2}));
}

TEST(Timers, CallMayScheduleAndCancelOthers) {
    HeadlessWorld hw;
    std::vector<int> order;
    // Declared ahead of the first callback, which captures it by reference and finds the handle
    // assigned below by the time it runs.
    TimerHandle second;
    Timers::Invoke(0.1f, [&] {
        order.push_back(1);
        second.Cancel();
        Timers::Invoke(0.0f, [&order] { order.push_back(3); });
    });
    second = Timers::Invoke(0.1f, [&order] { order.push_back(2); });
    // Both 0.1 s timers are due in this frame, yet the first cancels the second before its turn.
    // The zero-delay timer made inside the callback waits for the next frame.
    hw.Step(1, 0.2f);
    EXPECT_EQ(order, (std::vector<int>{1}));
    hw.Step(1, 0.2f);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

// A component whose routine logs each resumption with the frame it ran in.
class Runner : public Component {
public:
    std::vector<std::string> log;
    Routine Script() {
        log.push_back("begin@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back("next@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds(0.5f);
        log.push_back("scaled@" + std::to_string(Time::frameCount()));
        co_await WaitForSecondsRealtime(1.0f);
        log.push_back("real@" + std::to_string(Time::frameCount()));
    }
    // The first tick comes from StartRoutine itself, then one from each frame, so two steps after
    // the start make three ticks.
    Routine Forever() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
    // Stopping does not cut the body short: it runs on to the next co_await and is not resumed
    // from there. That is why "after-stop" is logged and "never" is not.
    Routine StopsItself() {
        log.push_back("self");
        co_await NextFrame();
        StopAllRoutines();
        log.push_back("after-stop");
        co_await NextFrame();
        log.push_back("never");
    }
    int ticks = 0;
};

// StartRoutine runs the script up to its first wait at once, hence "begin@0". The 0.5 s wait
// starts in frame 1 and is met by frames 2 and 3; the real wait then sits through frames 4 to 8
// until the clock is moved.
TEST(Routines, WaitsInScaledAndRealTime) {
    HeadlessWorld hw;
    Runner* r = Object::Create("r")->AddComponent<Runner>();
    RoutineHandle h = r->StartRoutine(r->Script());
    EXPECT_TRUE(h.IsRunning());
    hw.Step(1, 0.25f);  // frame 1: next
    hw.Step(1, 0.25f);  // frame 2: 0.25 s of 0.5
    hw.Step(1, 0.25f);  // frame 3: scaled wait over
    hw.Step(5, 0.25f);  // the real clock has not moved
    hw.AdvanceRealTime(1.0);
    hw.Step(1, 0.25f);  // frame 9
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin@0", "next@1", "scaled@3", "real@9"}));
    EXPECT_FALSE(h.IsRunning());
}

struct StopCase {
    const char* name;
    std::function<void(Runner&, RoutineHandle&)> stop;
};
void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class RoutineStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(RoutineStop, NoMoreResumes) {
    HeadlessWorld hw;
    Runner* r = Object::Create("r")->AddComponent<Runner>();
    RoutineHandle h = r->StartRoutine(r->Forever());
    hw.Step(2);
    ASSERT_EQ(r->ticks, 3);
    // Some ways of stopping destroy the component, so from here on it is reached through this
    // handle, and the tick check is skipped once Get returns null.
    Handle<Runner> alive(r);
    GetParam().stop(*r, h);
    hw.Step(3);
    EXPECT_FALSE(h.IsRunning());
    if (Runner* still = alive.Get()) {
        EXPECT_EQ(still->ticks, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineStop,
    ::testing::Values(StopCase{"StopRoutine", [](Runner& r, RoutineHandle& h) { r.StopRoutine(h); }},
                      StopCase{"StopAll", [](Runner& r, RoutineHandle&) { r.StopAllRoutines(); }},
                      StopCase{"ComponentDisabled", [](Runner& r, RoutineHandle&) { r.SetEnabled(false); }},
                      StopCase{"ObjectDeactivated",
                               [](Runner& r, RoutineHandle&) { r.gameObject().SetActive(false); }},
                      StopCase{"ComponentDestroyed", [](Runner& r, RoutineHandle&) { Object::Destroy(&r); }},
                      StopCase{"ParentDestroyed",
                               [](Runner& r, RoutineHandle&) {
                                   // The runner is destroyed only indirectly here, as a child of
                                   // the destroyed object.
                                   Object* p = Object::Create("p");
                                   r.gameObject().SetParent(p);
                                   Object::Destroy(p);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Routines, StopFromInsideItself) {
    HeadlessWorld hw;
    Runner* r = Object::Create("r")->AddComponent<Runner>();
    RoutineHandle h = r->StartRoutine(r->StopsItself());
    hw.Step(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"self", "after-stop"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST(Routines, RefusedOnInactiveComponent) {
    HeadlessWorld hw;
    Object* o = Object::Create("idle");
    o->SetActive(false);
    Runner* r = o->AddComponent<Runner>();
    // Forever() is called before StartRoutine can refuse it, so zero ticks also means that calling
    // a routine runs none of its body.
    RoutineHandle h = r->StartRoutine(r->Forever());
    EXPECT_FALSE(h);
    EXPECT_EQ(r->ticks, 0);
    EXPECT_TRUE(
        hw.log().Contains(LogLevel::Warning, "Routine not started: the component is inactive on idle"));
}

TEST(MainThread, PostFromOtherThreadsRunsInTheNextFrame) {
    HeadlessWorld hw;
    // A plain int is enough: the threads only post, and the increments happen during Step, after
    // every thread has been joined.
    int calls = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&calls] {
            for (int i = 0; i < 100; ++i) MainThread::Post([&calls] { ++calls; });
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(calls, 0);
    hw.Step();
    EXPECT_EQ(calls, 400);
}

// Work posted while posted work is running goes to the next frame, so a callback that keeps
// posting itself cannot hold one frame open forever.
TEST(MainThread, ContinuationPostedByAContinuationWaitsAFrame) {
    HeadlessWorld hw;
    std::vector<int64_t> frames;
    MainThread::Post([&frames] {
        frames.push_back(Time::frameCount());
        MainThread::Post([&frames] { frames.push_back(Time::frameCount()); });
    });
    hw.Step(2);
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2}));
}

}  // namespace
}  // namespace engine
