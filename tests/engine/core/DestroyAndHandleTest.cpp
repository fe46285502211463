/*
 * Checks deferred destruction and the handles that watch for it. Object::Destroy queues an object
 * or a component, the next Step carries the queue out, and a Handle to the target then reads as
 * null. The tests share one pattern: build a small tree, queue destroys, run a frame, then look at
 * handles, the event log or the scene's root objects.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Handle.h"

namespace engine {
namespace {

TEST(Handle, EmptyUntilSetAndNullOnceReallyDestroyed) {
    HeadlessWorld hw;
    Handle<Object> none;
    EXPECT_FALSE(none);
    EXPECT_TRUE(none.empty());

    Object* o = Object::Create("a");
    struct Plain : Component {};
    auto* c = o->AddComponent<Plain>();
    Handle<Object> ho(o);
    Handle<Component> hc(c);
    Object::Destroy(o);
    // Deferred: still there for the rest of this frame, with the tree marked.
    EXPECT_EQ(ho.Get(), o);
    EXPECT_TRUE(o->destroyQueued());
    hw.Step();
    EXPECT_EQ(ho.Get(), nullptr);
    EXPECT_EQ(hc.Get(), nullptr);
    EXPECT_FALSE(ho);
    // empty() tells "never set" from "gone": this handle was given a target, so it stays non-empty
    // although Get() now returns null.
    EXPECT_FALSE(ho.empty());
}

TEST(Handle, DerivedToBaseKeepsChecking) {
    HeadlessWorld hw;
    // Declared after hw, so it dies before the world does. The Step below destroys the probe
    // first, which leaves nothing to record into the list at teardown.
    std::vector<std::string> events;
    Probe* p = Object::Create("a")->AddComponent<Probe>("P", &events);
    Handle<Probe> hp(p);
    Handle<Component> hc = hp;
    EXPECT_EQ(hc.Get(), p);
    Object::Destroy(p);
    hw.Step();
    EXPECT_EQ(hc.Get(), nullptr);
    EXPECT_EQ(hp.Get(), nullptr);
}

TEST(Destroy, ChildDestroyedSeparatelyInSameFrameIsDestroyedOnce) {
    ProbeFixture f;
    Object* p = Object::Create("p");
    Object* c = Object::Create("c", p);
    f.Add(c, "C");
    // Drops the Awake and OnEnable logged by Add, so the expected text holds the destruction
    // alone.
    f.events.clear();
    // Child first, then its parent, then the child again: each object goes exactly once.
    Object::Destroy(c);
    Object::Destroy(p);
    Object::Destroy(c);
    f.Frame();
    EXPECT_EQ(f.Joined(), "| C.OnDisable C.OnDestroy");
    EXPECT_TRUE(f.hw.world().activeScene().rootObjects().empty());
}

// A child moved out from under a destroyed parent before the frame ends survives it, and can still be
// destroyed on its own afterwards.
TEST(Destroy, ChildMovedOutOfADestroyedParent) {
    HeadlessWorld hw;
    Object* p = Object::Create("p");
    Object* c = Object::Create("c", p);
    Handle<Object> hc(c);
    Object::Destroy(p);
    c->SetParent(nullptr);
    hw.Step();
    // An assert, not an expect: if the child were gone, c would dangle in the Destroy below.
    ASSERT_TRUE(hc);
    Object::Destroy(c);
    hw.Step();
    EXPECT_FALSE(hc);
}

TEST(Destroy, OnDestroyMayDestroyAndCreate) {
    ProbeFixture f;
    Object* a = Object::Create("a");
    Object* b = Object::Create("b");
    f.Add(b, "B");
    struct Chain : Component {
        Object* other = nullptr;
        void OnDestroy() override {
            // Runs while the destroy pass is under way. The object queued here still goes in the
            // same frame, while the one created next outlives it.
            Object::Destroy(other);
            Object::Create("made-in-destroy");
        }
    };
    a->AddComponent<Chain>()->other = b;
    f.events.clear();
    Object::Destroy(a);
    f.Frame();
    EXPECT_EQ(f.Joined(), "| B.OnDisable B.OnDestroy");
    ASSERT_EQ(f.hw.world().activeScene().rootObjects().size(), 1u);
    EXPECT_EQ(f.hw.world().activeScene().rootObjects()[0]->name(), "made-in-destroy");
}

TEST(Destroy, ListenersSeeEveryObjectChildrenFirst) {
    HeadlessWorld hw;
    std::vector<std::string> seen;
    hw.world().AddDestroyListener([&seen](Object& o) { seen.push_back(o.name()); });
    Object* p = Object::Create("p");
    Object::Create("c1", p);
    Object::Create("c2", p);
    Object::Destroy(p);
    hw.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"c1", "c2", "p"}));
}

TEST(Destroy, NullIsIgnored) {
    HeadlessWorld hw;
    Object* kept = Object::Create("kept");
    const uint64_t version = hw.world().hierarchyVersion();
    // The casts choose between the Object and Component overloads; a bare nullptr would be
    // ambiguous.
    Object::Destroy(static_cast<Object*>(nullptr));
    Object::Destroy(static_cast<Component*>(nullptr));
    hw.Step();
    EXPECT_FALSE(kept->destroyQueued());
    EXPECT_EQ(hw.world().activeScene().rootObjects().size(), 1u);
    EXPECT_EQ(hw.world().hierarchyVersion(), version) << "nothing was destroyed";
    EXPECT_TRUE(hw.log().Entries().empty());
}

TEST(Destroy, IdsAreUniqueAndNotReused) {
    HeadlessWorld hw;
    Object* a = Object::Create("a");
    const uint64_t first = a->id();
    Object::Destroy(a);
    hw.Step();
    EXPECT_GT(Object::Create("b")->id(), first);
}

}  // namespace
}  // namespace engine
