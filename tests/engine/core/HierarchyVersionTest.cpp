/*
 * Checks which operations move the world's hierarchy version and which leave it alone. Each table
 * row makes one change to a freshly built tree, and the loop compares the version before and
 * after. Only whether it moved is tested, not by how much.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Object.h"
#include "support/HeadlessWorld.h"

namespace engine {
namespace {

// A parent with children A, B, C and a second root to move things to.
struct Tree {
    Object* parent;
    Object* a;
    Object* b;
    Object* c;
    Object* other;
};

// Layout caches trust the version: a change that moves no counter leaves a stale screen, and a no-op that
// moves it makes every cache look again for nothing.
TEST(HierarchyVersion, MovesExactlyWhenTheTreeChanges) {
    // what is printed when a row fails, change does the work on the tree or the world, and moves
    // says whether the version must differ afterwards.
    struct Case {
        const char* what;
        std::function<void(Tree&, HeadlessWorld&)> change;
        bool moves;
    };
    // The siblings start as A at 0, B at 1 and C at 2. So SetSiblingIndex(1) is a real move for C
    // but a no-op for B, and SetAsLastSibling is a move for A but not for C.
    const Case cases[] = {
        {"child created", [](Tree& t, HeadlessWorld&) { Object::Create("D", t.parent); }, true},
        {"moved to another parent", [](Tree& t, HeadlessWorld&) { t.a->SetParent(t.other); }, true},
        {"moved out to the roots", [](Tree& t, HeadlessWorld&) { t.a->SetParent(nullptr, false); }, true},
        {"moved in", [](Tree& t, HeadlessWorld&) { t.other->SetParent(t.parent); }, true},
        {"sibling index", [](Tree& t, HeadlessWorld&) { t.c->SetSiblingIndex(1); }, true},
        {"first sibling", [](Tree& t, HeadlessWorld&) { t.b->SetAsFirstSibling(); }, true},
        {"last sibling", [](Tree& t, HeadlessWorld&) { t.a->SetAsLastSibling(); }, true},
        {"child switched off", [](Tree& t, HeadlessWorld&) { t.b->SetActive(false); }, true},
        {"parent switched off", [](Tree& t, HeadlessWorld&) { t.parent->SetActive(false); }, true},
        {"destroyed at frame end",
         [](Tree& t, HeadlessWorld& hw) {
             // Destroy only queues the object, so the row needs the Step to have it really leave
             // the tree.
             Object::Destroy(t.b);
             hw.Step();
         },
         true},
        {"kept across loads", [](Tree& t, HeadlessWorld& hw) { hw.world().DontDestroyOnLoad(t.a); }, true},
        {"already active", [](Tree& t, HeadlessWorld&) { t.a->SetActive(true); }, false},
        {"same parent", [](Tree& t, HeadlessWorld&) { t.a->SetParent(t.parent); }, false},
        {"same sibling index", [](Tree& t, HeadlessWorld&) { t.b->SetSiblingIndex(1); }, false},
        {"already last", [](Tree& t, HeadlessWorld&) { t.c->SetAsLastSibling(); }, false},
        {"refused move under a child", [](Tree& t, HeadlessWorld&) { t.parent->SetParent(t.a); }, false},
        {"renamed", [](Tree& t, HeadlessWorld&) { t.a->SetName("renamed"); }, false},
        {"frame with no change", [](Tree&, HeadlessWorld& hw) { hw.Step(); }, false},
    };
    for (const Case& c : cases) {
        // A new world for each row keeps one row's change from altering the tree that the next one
        // starts from.
        HeadlessWorld hw;
        Tree t{};
        hw.BuildScene([&t](Scene&) {
            t.parent = Object::Create("P");
            t.a = Object::Create("A", t.parent);
            t.b = Object::Create("B", t.parent);
            t.c = Object::Create("C", t.parent);
            t.other = Object::Create("Other");
        });
        // Run one frame before taking the baseline, so that nothing left over from building the
        // scene counts as part of the change.
        hw.Step();
        const uint64_t before = hw.world().hierarchyVersion();
        c.change(t, hw);
        EXPECT_EQ(hw.world().hierarchyVersion() != before, c.moves) << c.what;
    }
}

}  // namespace
}  // namespace engine
