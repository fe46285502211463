#include <gtest/gtest.h>

#include <string>

#include "TweenClock.h"

namespace engine {
namespace {

using testing::TweenClock;

TEST(TweenTimelineTest, StartsAtTheNextUpdateInCreationOrder) {
    TweenClock clock;
    float value = 0.0f;
    auto writer = [&](const char* name) {
        return [&, name](float v) {
            value = v;
            clock.log.push_back(name);
        };
    };
    Tween first = Tween::To(
        TweenOwner::Detached(), [&] { return value; }, writer("first"), 10.0f, 1.0f);
    Tween second = Tween::To(
        TweenOwner::Detached(), [&] { return value; }, writer("second"), -10.0f, 1.0f);
    EXPECT_TRUE(clock.log.empty()) << "nothing is touched inside the creating call";
    clock.Step();
    EXPECT_EQ(clock.log, (std::vector<std::string>{"first", "second"}));
    clock.Step(59);
    EXPECT_EQ(value, -10.0f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
}

TEST(TweenTimelineTest, DefaultEaseIsOutQuadAndEndsExactly) {
    TweenClock clock;
    float value = 2.0f;
    Tween::To(
        TweenOwner::Detached(), [&] { return value; }, [&](float v) { value = v; }, 4.0f, 1.0f);
    clock.Step(30);
    EXPECT_NEAR(value, 3.5f, 1e-4f);
    clock.Step(30);
    EXPECT_EQ(value, 4.0f);
}

TEST(TweenTimelineTest, ZeroLengthTweenCompletesAtTheNextUpdate) {
    TweenClock clock;
    float alpha = 0.25f;
    bool completed = false;
    Tween fade = TweenClock::Linear(alpha, 1.0f, 0.0f).OnComplete([&] { completed = true; });
    EXPECT_EQ(alpha, 0.25f);
    EXPECT_TRUE(fade.IsActive());
    clock.Step();
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(fade.IsActive());
}

TEST(TweenTimelineTest, TweensMadeInsideCallbacksWaitForTheNextUpdate) {
    TweenClock clock;
    float a = 0.0f, b = 0.0f;
    TweenClock::Linear(a, 1.0f, 0.0f).OnComplete([&] { TweenClock::Linear(b, 1.0f, 0.0f); });
    clock.Step();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    clock.Step();
    EXPECT_EQ(b, 1.0f);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float delay;
    int frames;  // at 1/60 s
    float expected;
    int stepCompletes;
    bool active;
};

TEST(TweenTimelineTest, LoopsFollowTheirType) {
    const LoopCase cases[] = {
        {"restart mid second loop", 2, LoopType::Restart, 0.0f, 75, 0.25f, 1, true},
        {"restart done", 2, LoopType::Restart, 0.0f, 150, 1.0f, 2, false},
        {"yoyo on the way back", 2, LoopType::Yoyo, 0.0f, 75, 0.75f, 1, true},
        {"yoyo ends at its start", 2, LoopType::Yoyo, 0.0f, 150, 0.0f, 2, false},
        {"incremental carries on", 2, LoopType::Incremental, 0.0f, 75, 1.25f, 1, true},
        {"incremental done", 2, LoopType::Incremental, 0.0f, 150, 2.0f, 2, false},
        {"endless waits its delay", -1, LoopType::Restart, 0.5f, 15, -1.0f, 0, true},
        {"endless after the delay", -1, LoopType::Restart, 0.5f, 45, 0.25f, 0, true},
        {"endless delay only once", -1, LoopType::Restart, 0.5f, 105, 0.25f, 1, true},
        {"endless much later", -1, LoopType::Restart, 0.5f, 645, 0.25f, 10, true},
    };
    for (const LoopCase& c : cases) {
        TweenClock clock;
        float value = -1.0f;
        int steps = 0;
        Tween t = Tween::To(
                      TweenOwner::Detached(), [&] { return value < 0.0f ? 0.0f : value; },
                      [&](float v) { value = v; }, 1.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .SetDelay(c.delay)
                      .OnStepComplete([&] { ++steps; });
        clock.Step(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-4f) << c.name;
        EXPECT_EQ(steps, c.stepCompletes) << c.name;
        EXPECT_EQ(t.IsActive(), c.active) << c.name;
    }
}

TEST(TweenTimelineTest, CallbacksRunInTheirOrder) {
    TweenClock clock;
    float value = 0.0f;
    TweenClock::Linear(value, 1.0f, 0.04f)
        .SetDelay(0.04f)
        .OnStart([&] { clock.log.push_back("start@" + std::to_string(clock.frame())); })
        .OnComplete([&] { clock.log.push_back("complete@" + std::to_string(clock.frame())); })
        .OnKill([&] { clock.log.push_back("kill@" + std::to_string(clock.frame())); });
    clock.Step(10);
    // The delay ends during frame 3 (0.04 s); the tween ends during frame 5 (0.08 s).
    EXPECT_EQ(clock.log, (std::vector<std::string>{"start@3", "complete@5", "kill@5"}));
}

struct ControlCase {
    const char* name;
    void (*act)(Tween&);
    float expectedNow;
    float expectedNextFrame;
    std::vector<std::string> log;
    bool active;
};

TEST(TweenTimelineTest, ControlsKillCompleteRestart) {
    const ControlCase cases[] = {
        {"kill never completes", [](Tween& t) { t.Kill(); }, 0.5f, 0.5f, {"kill"}, false},
        {"complete runs callbacks", [](Tween& t) { t.Complete(); }, 1.0f, 1.0f, {"complete", "kill"}, false},
        {"complete quietly", [](Tween& t) { t.Complete(false); }, 1.0f, 1.0f, {}, false},
        {"restart rewinds", [](Tween& t) { t.Restart(); }, 0.0f, 1.0f / 60.0f, {}, true},
        {"pause holds", [](Tween& t) { t.Pause(); }, 0.5f, 0.5f, {}, true},
    };
    for (const ControlCase& c : cases) {
        TweenClock clock;
        float value = 0.0f;
        Tween t = TweenClock::Linear(value, 1.0f, 1.0f)
                      .OnComplete([&] { clock.log.push_back("complete"); })
                      .OnKill([&] { clock.log.push_back("kill"); });
        clock.Step(30);
        c.act(t);
        EXPECT_NEAR(value, c.expectedNow, 1e-4f) << c.name;
        clock.Step(1);
        EXPECT_NEAR(value, c.expectedNextFrame, 1e-4f) << c.name;
        EXPECT_EQ(clock.log, c.log) << c.name;
        EXPECT_EQ(t.IsActive(), c.active) << c.name;
        // An inert handle ignores everything.
        t.Play().Restart().Complete();
        t.Kill();
    }
}

TEST(TweenTimelineTest, RelativeAndFromValues) {
    TweenClock clock;
    float moved = 5.0f, popped = 5.0f;
    TweenClock::Linear(moved, 2.0f, 1.0f).SetRelative();
    TweenClock::Linear(popped, 1.0f, 1.0f).From(3.0f);
    clock.Step(30);
    EXPECT_NEAR(moved, 6.0f, 1e-4f);
    EXPECT_NEAR(popped, 2.0f, 1e-4f);
    clock.Step(30);
    EXPECT_EQ(moved, 7.0f);
    EXPECT_EQ(popped, 1.0f);
}

TEST(TweenTimelineTest, TimeScaleTweenedByAnotherTween) {
    TweenClock clock;
    float value = 0.0f;
    Tween slow = TweenClock::Linear(value, 100.0f, 100.0f);
    Tween speedUp = Tween::TimeScaleOf(TweenOwner::Detached(), slow, 3.0f, 1.0f).SetEase(Ease::Linear);
    clock.Step(60);
    // The target moved by the integral of its scale (1 rising to 3 over 1 s: 2 s of time), one frame late.
    EXPECT_NEAR(slow.Elapsed(), 2.0f, 0.05f);
    EXPECT_EQ(slow.TimeScale(), 3.0f);
    EXPECT_FALSE(speedUp.IsActive());
    slow.Kill();
    Tween::TimeScaleOf(TweenOwner::Detached(), slow, 2.0f, 1.0f);  // an inert target is harmless
    clock.Step(61);
}

TEST(TweenTimelineTest, FloatAndTimelineCallbackPauseWithEverything) {
    TweenClock clock;
    float seen = -1.0f;
    bool called = false;
    Tween::Float(TweenOwner::Detached(), 0.0f, 1.0f, 1.0f, [&](float v) { seen = v; }).SetEase(Ease::Linear);
    Sequence::Create(TweenOwner::Detached()).AppendInterval(0.5f).AppendCallback([&] { called = true; });
    clock.Step(15);
    clock.runner().PauseAll();
    clock.Step(60);
    EXPECT_NEAR(seen, 0.25f, 1e-4f);
    EXPECT_FALSE(called);
    clock.runner().PlayAll();
    clock.Step(16);
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace engine
