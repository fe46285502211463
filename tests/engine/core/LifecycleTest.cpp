/*
 * Checks when lifecycle calls happen and in what order. Each scenario in the table drives a
 * ProbeFixture, whose probes log their calls into one list with a "|" before each frame; the
 * joined text must equal the expected string. What follows the table covers things a log can't
 * show well: what Start can see, changes made inside Awake and OnEnable, and the clock values.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// One scenario. In expected, text before the first "|" was logged before any frame ran, and text
// after a "|" belongs to that frame or to the code between it and the next. "| |" therefore means
// two frames without a single call.
struct LifecycleCase {
    const char* name;
    std::function<void(ProbeFixture&)> run;
    const char* expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the scenario's name instead of the
// raw bytes of the struct.
void PrintTo(const LifecycleCase& c, std::ostream* os) {
    *os << c.name;
}

const LifecycleCase kCases[] = {
    {"ComponentOnActiveObject",
     [](ProbeFixture& f) {
         f.Add(Object::Create("a"), "A");
         f.Frame(2);
     },
     "A.Awake A.OnEnable | A.Start A.Update | A.Update"},
    {"InactiveObjectNeverStarts",
     [](ProbeFixture& f) {
         Object* o = Object::Create("a");
         // Must come before Add: a probe added to an active object wakes at once.
         o->SetActive(false);
         f.Add(o, "A");
         f.Frame(2);
     },
     "| |"},
    {"ChildOfInactiveParentNeverStarts",
     [](ProbeFixture& f) {
         Object* p = Object::Create("p");
         p->SetActive(false);
         f.Add(Object::Create("c", p), "C");
         f.Frame(1);
     },
     "|"},
    {"ActivatedLaterWakesThenStartsNextFrame",
     [](ProbeFixture& f) {
         Object* o = Object::Create("a");
         o->SetActive(false);
         f.Add(o, "A");
         f.Frame();
         // Awake and OnEnable run inside this call, ahead of the next frame marker; Start waits
         // for the frame.
         o->SetActive(true);
         f.Frame();
     },
     "| A.Awake A.OnEnable | A.Start A.Update"},
    {"DisabledComponentWakesButNeverStarts",
     [](ProbeFixture& f) {
         Object* o = Object::Create("a");
         o->SetActive(false);
         // Awake depends on the object being active alone, while OnEnable and Start also need the
         // component to be enabled.
         f.Add(o, "A")->SetEnabled(false);
         o->SetActive(true);
         f.Frame(2);
     },
     "A.Awake | |"},
    {"DisabledBeforeStartStartsWhenEnabled",
     [](ProbeFixture& f) {
         Probe* a = f.Add(Object::Create("a"), "A");
         // Disabled before its first frame, so Start stays pending. It runs in the first frame
         // after the component is enabled again.
         a->SetEnabled(false);
         f.Frame();
         a->SetEnabled(true);
         f.Frame();
     },
     "A.Awake A.OnEnable A.OnDisable | A.OnEnable | A.Start A.Update"},
    {"ActivationParentBeforeChildren",
     [](ProbeFixture& f) {
         Object* p = Object::Create("p");
         p->SetActive(false);
         Object* c = Object::Create("c", p);
         f.Add(p, "P");
         f.Add(c, "C");
         f.Add(Object::Create("g", c), "G");
         p->SetActive(true);
         // Switching off goes parent first, like switching on. Destruction goes the other way, as
         // ChildrenDestroyedFirst shows.
         p->SetActive(false);
     },
     "P.Awake P.OnEnable C.Awake C.OnEnable G.Awake G.OnEnable P.OnDisable C.OnDisable G.OnDisable"},
    {"ReactivationDoesNotWakeAgain",
     [](ProbeFixture& f) {
         Object* o = Object::Create("a");
         f.Add(o, "A");
         f.Frame();
         o->SetActive(false);
         o->SetActive(true);
         f.Frame();
     },
     "A.Awake A.OnEnable | A.Start A.Update A.OnDisable A.OnEnable | A.Update"},
    {"UpdateInComponentCreationOrder",
     [](ProbeFixture& f) {
         Object* first = Object::Create("first");
         Object* second = Object::Create("second");
         // The second object gets its probe first, so S leads: order follows the components, not
         // the objects. Both Starts come before either Update.
         f.Add(second, "S");
         f.Add(first, "F");
         f.events.clear();
         f.Frame();
     },
     "| S.Start F.Start S.Update F.Update"},
    {"CreatedDuringUpdateWaitsForNextFrame",
     [](ProbeFixture& f) {
         Probe* a = f.Add(Object::Create("a"), "A");
         a->onUpdate = [&f](Probe& self) {
             // B wakes immediately, in the middle of A's Update, but its Start and first Update
             // wait for frame two.
             f.Add(Object::Create("b"), "B");
             // Kept as the last statement, because clearing the function destroys the closure that
             // is running, captures included.
             self.onUpdate = nullptr;
         };
         f.Frame(2);
     },
     "A.Awake A.OnEnable | A.Start A.Update B.Awake B.OnEnable | B.Start A.Update B.Update"},
    {"DestroyedDuringUpdateFinishesTheFrame",
     [](ProbeFixture& f) {
         Probe* a = f.Add(Object::Create("a"), "A");
         Object* b = Object::Create("b");
         f.Add(b, "B");
         a->onUpdate = [b](Probe& self) {
             // b is only queued here, so B still gets its Update in this frame before it is
             // disabled and destroyed.
             Object::Destroy(b);
             self.onUpdate = nullptr;
         };
         f.events.clear();
         f.Frame(2);
     },
     "| A.Start B.Start A.Update B.Update B.OnDisable B.OnDestroy | A.Update"},
    {"ChildrenDestroyedFirst",
     [](ProbeFixture& f) {
         Object* p = Object::Create("p");
         f.Add(p, "P");
         f.Add(Object::Create("c", p), "C");
         f.events.clear();
         Object::Destroy(p);
         f.Frame();
     },
     "| C.OnDisable C.OnDestroy P.OnDisable P.OnDestroy"},
    {"NeverActivatedGetsNoOnDestroy",
     [](ProbeFixture& f) {
         Object* o = Object::Create("a");
         o->SetActive(false);
         f.Add(o, "A");
         // The probe never woke, so it gets neither OnDisable nor OnDestroy.
         Object::Destroy(o);
         f.Frame();
     },
     "|"},
    {"DestroyedBeforeFirstFrameNeverStarts",
     [](ProbeFixture& f) {
         Object* o = Object::Create("a");
         f.Add(o, "A");
         // Here the probe did wake, so it gets OnDisable and OnDestroy, though Start never ran.
         Object::Destroy(o);
         f.Frame();
     },
     "A.Awake A.OnEnable | A.OnDisable A.OnDestroy"},
    {"DestroyedComponentOnly",
     [](ProbeFixture& f) {
         Object* o = Object::Create("a");
         Probe* a = f.Add(o, "A");
         f.Add(o, "B");
         f.Frame();
         // Queued between frames, so A is gone before B updates in the next one. A destroy queued
         // during Update lands after the updates instead.
         Object::Destroy(a);
         f.Frame();
     },
     "A.Awake A.OnEnable B.Awake B.OnEnable | A.Start B.Start A.Update B.Update | A.OnDisable A.OnDestroy "
     "B.Update"},
    {"QuitThenTeardown",
     [](ProbeFixture& f) {
         f.Add(Object::Create("a"), "A");
         Object* hidden = Object::Create("h");
         hidden->SetActive(false);
         f.Add(hidden, "H");
         f.Frame();
         // Outside a frame, Quit acts at once: its calls land before the second "|". H never woke,
         // yet it hears the quit; it gets no OnDisable or OnDestroy. The frame after that logs
         // nothing but its marker.
         f.hw.world().Quit();
         f.Frame();
     },
     "A.Awake A.OnEnable | A.Start A.Update A.Quit H.Quit A.OnDisable A.OnDestroy |"},
    {"QuitInsideFrameWaitsForItsEnd",
     [](ProbeFixture& f) {
         Probe* a = f.Add(Object::Create("a"), "A");
         f.Add(Object::Create("b"), "B");
         // Inside a frame, the quit waits until B has updated too. Both probes then hear Quit
         // before either is torn down.
         a->onUpdate = [&f](Probe&) { f.hw.world().Quit(); };
         f.events.clear();
         f.Frame();
     },
     "| A.Start B.Start A.Update B.Update A.Quit B.Quit A.OnDisable A.OnDestroy B.OnDisable B.OnDestroy"},
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, CallsInOrder) {
    ProbeFixture f;
    GetParam().run(f);
    // Read while the fixture is still alive, so calls logged by its own teardown are not part of
    // the comparison.
    EXPECT_EQ(f.Joined(), GetParam().expected);
}

// The scenario name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Scenarios, Lifecycle, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Start runs after every object made in the same frame exists, whatever their order of creation.
TEST(LifecycleStart, SeesObjectsCreatedLaterInTheSameFrame) {
    ProbeFixture f;
    size_t seen = 0;
    Probe* first = f.Add(Object::Create("first"), "First");
    first->onStart = [&seen](Probe&) { seen = Object::FindObjectsOfType<Probe>().size(); };
    f.Add(Object::Create("second"), "Second");
    f.Frame();
    EXPECT_EQ(seen, 2u);
}

// A component added in Awake of another is woken and enabled too, once.
TEST(LifecycleStart, ComponentAddedDuringAwake) {
    struct Adder : Component {
        std::vector<std::string>* events;
        explicit Adder(std::vector<std::string>* e) : events(e) {}
        void Awake() override { gameObject().AddComponent<Probe>("Added", events); }
    };
    ProbeFixture f;
    Object* o = Object::Create("a");
    o->SetActive(false);
    // Added while the object is inactive, so that Awake, and the AddComponent inside it, run
    // during the activation below.
    o->AddComponent<Adder>(&f.events);
    o->SetActive(true);
    f.Frame();
    EXPECT_EQ(f.Joined(), "Added.Awake Added.OnEnable | Added.Start Added.Update");
}

// Deactivating from inside OnEnable stops the rest of the activation cleanly.
TEST(LifecycleStart, DeactivatedDuringOnEnable) {
    ProbeFixture f;
    Object* p = Object::Create("p");
    p->SetActive(false);
    struct Closer : Component {
        void OnEnable() override { gameObject().SetActive(false); }
    };
    // Closer goes on before P, so it is enabled first and switches the object off before P has
    // woken. Neither P nor the child's C logs a thing.
    p->AddComponent<Closer>();
    f.Add(p, "P");
    f.Add(Object::Create("c", p), "C");
    p->SetActive(true);
    f.Frame();
    EXPECT_FALSE(p->activeInHierarchy());
    EXPECT_EQ(f.Joined(), "|");
}

TEST(LifecycleTime, UpdateSeesScaledDelta) {
    ProbeFixture f;
    std::vector<float> deltas;
    Probe* a = f.Add(Object::Create("a"), "A");
    a->onUpdate = [&deltas](Probe&) { deltas.push_back(Time::deltaTime()); };
    Time::SetTimeScale(0.5f);
    f.hw.Step(2, 0.1f);
    // Each delta is 0.1 * 0.5. Halving a float is exact, so comparing with EXPECT_EQ works here.
    EXPECT_EQ(deltas, (std::vector<float>{0.05f, 0.05f}));
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 2);
    // The real-time clock is separate: the two steps added nothing to it, so it reads exactly the
    // 3 seconds given here.
    f.hw.AdvanceRealTime(3.0);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 3.0f);
}

}  // namespace
}  // namespace engine
