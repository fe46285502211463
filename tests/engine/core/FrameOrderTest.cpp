/*
 * Pins the order of work inside one frame and what happens when phase hooks change during
 * dispatch. Hooks, a timer, a routine, a posted continuation and a destroy all write to one list,
 * whose final order is compared.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/MainThread.h"
#include "engine/core/Timers.h"

namespace engine {
namespace {

// One frame runs its phases in the agreed order; destroys land after the continuations, before drawing.
TEST(FrameOrder, PhasesRunInOrder) {
    ProbeFixture f;
    World& w = f.hw.world();
    // Registered in a different order from the one expected below, so the phase and not the
    // registration decides when a hook runs.
    w.AddPhaseHook(Phase::Draw, [&f] { f.events.push_back("Draw"); });
    w.AddPhaseHook(Phase::Tweens, [&f] { f.events.push_back("Tweens"); });
    w.AddPhaseHook(Phase::Events, [&f] { f.events.push_back("Events"); });
    struct Routined : Component {
        std::vector<std::string>* events;
        explicit Routined(std::vector<std::string>* e) : events(e) {}
        Routine Tick() {
            co_await NextFrame();
            events->push_back("Routine");
        }
    };
    Object* o = Object::Create("o");
    f.Add(o, "P")->onUpdate = [&f](Probe& self) {
        Timers::Invoke(0.0f, [&f] { f.events.push_back("Timer"); });
        MainThread::Post([&f] { f.events.push_back("Continuation"); });
        // Destroys the probe component, not its object, so the Routined beside it still gets its
        // turn.
        Object::Destroy(&self);
    };
    // GetComponent finds the new component because C++17 evaluates the call's left side before its
    // arguments.
    o->AddComponent<Routined>(&f.events)->StartRoutine(o->GetComponent<Routined>()->Tick());
    f.events.clear();
    f.Frame();
    EXPECT_EQ(f.Joined(),
              "| Events P.Start P.Update Timer Routine Tweens Continuation P.OnDisable P.OnDestroy Draw");
}

TEST(FrameOrder, HooksAddedOrRemovedDuringDispatchApplyNextTime) {
    HeadlessWorld hw;
    World& w = hw.world();
    std::vector<std::string> calls;
    HookId second = 0;
    bool added = false;
    w.AddPhaseHook(Phase::Tweens, [&] {
        calls.push_back("first");
        if (!added) w.AddPhaseHook(Phase::Tweens, [&calls] { calls.push_back("late"); });
        added = true;
        // Reads second when the hook runs, by which time the line below has filled it in.
        w.RemovePhaseHook(second);
    });
    second = w.AddPhaseHook(Phase::Tweens, [&calls] { calls.push_back("second"); });
    hw.Step(2);
    // The removal made inside the first hook already holds for the second in the same dispatch.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

}  // namespace
}  // namespace engine
