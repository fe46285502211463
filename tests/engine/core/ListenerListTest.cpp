/*
 * Checks how a ListenerList behaves when it is changed while it is calling its listeners.
 * Additions wait until the outermost Invoke has ended, removals hold at once for listeners not yet
 * reached, and an owner's destruction silences its entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Object.h"
#include "support/HeadlessWorld.h"

namespace engine {
namespace {

struct Owner : Component {};

TEST(ListenerListTest, ANestedInvokeSeesTheSameListenersAndChangesWaitForTheOutermost) {
    HeadlessWorld hw;
    ListenerList<int> list;
    std::vector<std::string> calls;
    ListenerId second = 0;
    list.AddListener([&](int depth) {
        calls.push_back("first" + std::to_string(depth));
        // Ends the recursion: without it, the nested Invoke(1) would call this listener again
        // without end.
        if (depth > 0) return;
        list.AddListener([&](int d) { calls.push_back("added" + std::to_string(d)); });
        list.Invoke(1);  // the added one is not heard yet, the second still is
        // The outer pass has not reached second yet, so "second0" never appears, while the nested
        // pass already logged "second1".
        list.RemoveListener(second);
    });
    second = list.AddListener([&](int depth) { calls.push_back("second" + std::to_string(depth)); });
    list.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first0", "first1", "second1"}));
    calls.clear();
    list.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first2", "added2"}));
}

TEST(ListenerListTest, RemovingAllInsideAnInvokeStopsTheRestAndADestroyedOwnerIsDropped) {
    HeadlessWorld hw;
    ListenerList<> list;
    int later = 0, owned = 0;
    list.AddListener([&] { list.RemoveAllListeners(); });
    list.AddListener([&] { ++later; });
    list.Invoke();
    list.Invoke();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(list.listenerCount(), 0u);

    Object* object = Object::Create("owner");
    // The second argument ties the entry to a component. Once the object is destroyed, the next
    // Invoke skips the entry and drops it.
    list.AddListener([&] { ++owned; }, object->AddComponent<Owner>());
    list.Invoke();
    Object::Destroy(object);
    hw.Step();
    list.Invoke();
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(list.listenerCount(), 0u) << "an entry whose owner is gone is dropped at the next tidy";
}

}  // namespace
}  // namespace engine
