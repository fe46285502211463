/*
 * Checks scene loading, component and tag queries, sibling order and prefab creation. The loading
 * tests register a builder by name, ask for a scene and step a frame; the others build small trees
 * and compare what the engine returns. Where timing matters, the probes' event log shows which
 * objects woke, stopped or were left alone.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

TEST(SceneLoad, DestroysOldObjectsKeepsKeptOnesThenBuildsNew) {
    ProbeFixture f;
    f.hw.BuildScene([&f](Scene& s) {
        f.Add(s.CreateObject("old"), "Old");
        Object* kept = s.CreateObject("kept");
        f.Add(s.CreateObject("keptChild", kept), "Kept");
        f.hw.world().DontDestroyOnLoad(kept->GetChild(0));  // its root is what stays
    });
    SceneManager::Register("Next", [&f](Scene& s) { f.Add(s.CreateObject("new"), "New"); });
    // Gets the Start calls out of the way, so the next frame logs only updates and the load
    // itself.
    f.Frame();
    f.events.clear();
    // Not a Probe, so it triggers the load without adding entries to the log.
    struct Loader : Component {
        void Update() override { SceneManager::LoadScene("Next"); }
    };
    Object* trigger = Object::Create("trigger");
    trigger->AddComponent<Loader>();
    f.Frame();
    // Kept shows no OnDisable or OnEnable: the load leaves it running. The old object is fully
    // gone before the new scene's first Awake.
    EXPECT_EQ(f.Joined(), "| Old.Update Kept.Update Old.OnDisable Old.OnDestroy New.Awake New.OnEnable");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next");
    ASSERT_EQ(f.hw.world().keptScene().rootObjects().size(), 1u);
    Object* kept = f.hw.world().keptScene().rootObjects()[0];
    EXPECT_EQ(kept->name(), "kept");
    EXPECT_EQ(kept->GetChild(0)->scene(), &f.hw.world().keptScene());
    EXPECT_EQ(Object::FindObjectsOfType<Probe>().size(), 2u);  // New, and Kept across the load
}

TEST(SceneLoad, UnknownNameLogsAndKeepsTheScene) {
    HeadlessWorld hw;
    hw.BuildScene([](Scene& s) { s.CreateObject("stays"); });
    SceneManager::LoadScene("Nowhere");
    // Gives a load the frame it would need, so finding the scene unchanged afterwards means
    // something.
    hw.Step();
    EXPECT_TRUE(hw.log().Contains(LogLevel::Error, "Scene not registered: Nowhere"));
    EXPECT_EQ(hw.world().activeScene().rootObjects().size(), 1u);
}

TEST(Queries, FindInParentsChildrenAndScene) {
    HeadlessWorld hw;
    struct Marker : Component {};
    Object* root = Object::Create("root");
    Object* a = Object::Create("a", root);
    Object* a1 = Object::Create("a1", a);
    Object* b = Object::Create("b", root);
    // The markers are added in the order a1, b, root, but the expected lists run root, a1, b:
    // results follow the tree from the top down, not creation.
    Marker* ma1 = a1->AddComponent<Marker>();
    Marker* mb = b->AddComponent<Marker>();
    Marker* mroot = root->AddComponent<Marker>();
    EXPECT_EQ(a1->GetComponentInParent<Marker>(), ma1);  // self included
    EXPECT_EQ(a->GetComponentInParent<Marker>(), mroot);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), mroot);
    EXPECT_EQ(a->GetComponentInChildren<Marker>(), ma1);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{mroot, ma1, mb}));

    // Switching off a hides a1 as well, because a1 is then inactive in the hierarchy though its
    // own flag is still on.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{mroot, mb}));
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{mroot, ma1, mb}));
    EXPECT_EQ(a1->GetComponentInParent<Marker>(), mroot);  // inactive objects are skipped
    EXPECT_EQ(a1->GetComponentInParent<Marker>(true), ma1);
    EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(true).size(), 3u);

    b->SetTag("Player");
    a1->SetTag("Player");
    // a1 comes first in tree order but is inactive at this point, so b is found. Once a is active
    // again, a1 wins.
    EXPECT_EQ(hw.world().activeScene().FindWithTag("Player"), b);
    a->SetActive(true);
    EXPECT_EQ(hw.world().activeScene().FindWithTag("Player"), a1);
    EXPECT_EQ(hw.world().activeScene().FindObjectsWithTag("Player"), (std::vector<Object*>{a1, b}));
}

TEST(Hierarchy, SiblingOrderAndReparenting) {
    HeadlessWorld hw;
    Object* p = Object::Create("p");
    Object* a = Object::Create("a", p);
    Object* b = Object::Create("b", p);
    Object* c = Object::Create("c", p);
    c->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    c->SetAsLastSibling();
    // Too large an index is clamped to the end: a, b, c becomes b, c, a.
    a->SetSiblingIndex(99);
    EXPECT_EQ(p->GetChild(0), b);
    EXPECT_EQ(p->GetChild(1), c);
    EXPECT_EQ(p->GetChild(2), a);
    // Indexes outside the range give null, negative ones included.
    EXPECT_EQ(p->GetChild(3), nullptr);
    EXPECT_EQ(p->GetChild(-1), nullptr);

    p->SetParent(a);  // a cycle: refused
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_TRUE(hw.log().ContainsPart(LogLevel::Warning, "under itself"));

    // Moving out to the roots appends, which is why a is the last root.
    a->SetParent(nullptr);
    EXPECT_EQ(p->childCount(), 2);
    EXPECT_EQ(hw.world().activeScene().rootObjects().back(), a);
}

TEST(Hierarchy, ReparentingUnderInactiveParentDeactivates) {
    ProbeFixture f;
    Object* hidden = Object::Create("hidden");
    hidden->SetActive(false);
    Object* o = Object::Create("o");
    f.Add(o, "O");
    // Takes effect within the call: OnDisable is logged without a frame. The object's own active
    // flag stays on; it is the parent that holds it down.
    o->SetParent(hidden);
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(f.Joined(), "O.Awake O.OnEnable O.OnDisable");
}

TEST(Prefab, InstantiatesAFreshPlacedTree) {
    ProbeFixture f;
    // A prefab is a name plus a function that fills in the root it is handed; it runs again for
    // each instance.
    Prefab prefab{"Cup", [&f](Object& root) {
                      f.Add(&root, "Root");
                      Object* handle = Object::Create("Handle", &root);
                      handle->transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
                      f.Add(handle, "Handle");
                  }};
    Object* parent = Object::Create("table");
    parent->transform().SetPosition({100.0f, 50.0f, 0.0f});
    // The position is in world space: the root lands on (200, 80) although its parent sits at
    // (100, 50).
    Object* one = Instantiate(prefab, parent, {200.0f, 80.0f, 0.0f}, 90.0f);
    // Nothing wakes while the tree is built; the whole tree wakes once placed.
    EXPECT_EQ(f.Joined(), "Root.Awake Root.OnEnable Handle.Awake Handle.OnEnable");
    EXPECT_EQ(one->parent(), parent);
    // The instance points at this very Prefab and not at a copy, so the prefab has to live as long
    // as the pointer is used.
    EXPECT_EQ(one->sourcePrefab(), &prefab);
    EXPECT_EQ(one->name(), "Cup");
    EXPECT_FLOAT_EQ(one->transform().position().x, 200.0f);
    EXPECT_FLOAT_EQ(one->transform().position().y, 80.0f);
    const Vector3 handle = one->GetChild(0)->transform().position();
    EXPECT_NEAR(handle.x, 200.0f, 1e-4f);
    // The handle's local (10, 0) turned by 90 degrees is (0, 10), which puts it at 80 + 10 = 90.
    EXPECT_NEAR(handle.y, 90.0f, 1e-4f);

    f.events.clear();
    // A null parent makes a root in the active scene. The final false leaves the tree inactive, so
    // the probes stay silent.
    Object* two = Instantiate(prefab, nullptr, {}, 0.0f, false);
    EXPECT_NE(two, one);
    EXPECT_FALSE(two->activeSelf());
    EXPECT_EQ(f.Joined(), "");
    EXPECT_EQ(two->scene(), &f.hw.world().activeScene());
}

}  // namespace
}  // namespace engine
