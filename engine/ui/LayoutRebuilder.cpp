#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRoles.h"

namespace engine {

namespace {

struct State {
    std::vector<Handle<Object>> pending;
    std::vector<Handle<Object>> running;
    std::vector<LayoutGroup*> groups;
    // The tree as the groups last looked at it; a group joining or leaving forces a fresh look, which
    // also covers a new world whose counter happens to match.
    const World* seenWorld = nullptr;
    uint64_t seenVersion = 0;
    bool groupsChanged = true;
    bool rebuilding = false;
};

State& S() {
    static State state;
    return state;
}

bool HasGroup(const Object& o) {
    for (const auto& c : o.components())
        if (LayoutRoles::Group(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

bool HasController(const Object& o) {
    for (const auto& c : o.components())
        if (LayoutRoles::Controller(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

void CalculateInputs(Object& o, int axis) {
    if (!o.activeInHierarchy()) return;
    if (HasGroup(o))
        for (int i = 0; i < o.childCount(); ++i) CalculateInputs(*o.GetChild(i), axis);
    for (const auto& c : o.components()) {
        ILayoutElement* e = LayoutRoles::Element(c.get());
        if (!e || !c->isActiveAndEnabled()) continue;
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void Control(Object& o, int axis) {
    if (!o.activeInHierarchy()) return;
    // Fitters size their own rect before groups place the children inside it.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : o.components()) {
            ILayoutController* controller = LayoutRoles::Controller(c.get());
            if (!controller || !c->isActiveAndEnabled()) continue;
            const bool isGroup = LayoutRoles::Group(c.get()) != nullptr;
            if (isGroup != (pass == 1)) continue;
            if (axis == 0)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        }
    }
    if (HasGroup(o))
        for (int i = 0; i < o.childCount(); ++i) Control(*o.GetChild(i), axis);
}

// Lets every group look for children added, removed, reordered or (de)activated, but only when the tree
// changed since the last look: an unchanged screen costs one comparison.
void CheckGroups(State& s) {
    const World* world = World::CurrentOrNull();
    if (!world) return;
    const uint64_t version = world->hierarchyVersion();
    if (!s.groupsChanged && world == s.seenWorld && version == s.seenVersion) return;
    s.seenWorld = world;
    s.seenVersion = version;
    s.groupsChanged = false;
    // A group marking itself changes nothing in the tree, so the version read above stays right.
    for (LayoutGroup* g : s.groups) g->CheckStructure();
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    State& s = S();
    Object* root = nullptr;
    Object& self = rect.gameObject();
    if (HasController(self)) root = &self;
    for (Object* p = self.parent(); p && HasGroup(*p); p = p->parent()) root = p;
    if (!root) return;
    for (const auto& h : s.pending)
        if (h.Get() == root) return;
    s.pending.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    State& s = S();
    Object& o = rect.gameObject();
    const bool outer = !s.rebuilding;
    s.rebuilding = true;
    CalculateInputs(o, 0);
    Control(o, 0);
    CalculateInputs(o, 1);
    Control(o, 1);
    if (outer) s.rebuilding = false;
}

void LayoutRebuilder::RebuildPending() {
    State& s = S();
    CheckGroups(s);
    // A rebuild can resize rects whose own layouts hang below plain objects (a card placed by a grid with a
    // row inside it): those come back marked and get their turn in the next pass. A layout that settles
    // marks nothing more, so this ends; the cap only guards against layouts that never settle.
    constexpr int kMaxPasses = 8;
    for (int pass = 0; pass < kMaxPasses && !s.pending.empty(); ++pass) {
        s.running.swap(s.pending);
        for (auto& h : s.running) {
            Object* o = h.Get();
            if (o && o->activeInHierarchy()) ForceRebuildLayoutImmediate(o->transform());
        }
        s.running.clear();
    }
}

bool LayoutRebuilder::isRebuilding() {
    return S().rebuilding;
}

void LayoutRebuilder::RegisterGroup(LayoutGroup* group) {
    S().groups.push_back(group);
    S().groupsChanged = true;
}
void LayoutRebuilder::UnregisterGroup(LayoutGroup* group) {
    std::erase(S().groups, group);
    S().groupsChanged = true;
}

}  // namespace engine
