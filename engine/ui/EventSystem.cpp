/*
 * Turns mouse and touch input into pointer events on UI objects. Process settles the canvases,
 * then takes each pointer through a raycast and on to press, release, hover and drag handling.
 * What a pointer must remember between frames lives in its slot, keyed by finger id, or -1 for the
 * mouse. Raycast tries the canvases from the top one down and searches each tree against its
 * drawing order, so the graphic drawn last wins.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> list;
    return list;
}

bool Inside(const RectFrame& f, Vector2 p) {
    // A frame scaled to nothing has no inverse and can contain no point.
    if (f.world.Determinant() == 0) return false;
    return f.rect.Contains(f.world.Inverse().MultiplyPoint(p));
}

// Reverse drawing order: children before their parent, last sibling first; stops at the first hit.
bool Walk(Object& o, const RectFrame& frame, Vector2 p, bool allow, RaycastResult& out) {
    const RectTransform::UiComponents& ui = o.transform().ui();
    if (ui.canvasGroup) {
        auto* group = static_cast<const CanvasGroup*>(ui.canvasGroup);
        // A group that ignores its parents can let hits through again below one that blocks them.
        allow = group->ignoreParentGroups() ? group->blocksRaycasts() : allow && group->blocksRaycasts();
    }
    // Outside a mask the whole subtree is skipped, the mask's own graphic included.
    if (ui.mask && !Inside(frame, p)) return false;
    for (int i = o.childCount() - 1; i >= 0; --i) {
        Object* child = o.GetChild(i);
        if (!child->activeSelf()) continue;
        if (Walk(*child, RectTransformUtility::ChildFrame(child->transform(), frame), p, allow, out))
            return true;
    }
    // Tested only after the children, because a group further down may allow what this level
    // forbids.
    if (!allow || !ui.graphic) return false;
    auto* g = static_cast<Graphic*>(ui.graphic);
    if (!g->raycastTarget() || !g->HitTest(p, frame.rect, frame.world)) return false;
    out.gameObject = &o;
    out.graphic = g;
    out.screenPosition = p;
    return true;
}

// Finds the nearest object that is, or is above, both arguments; null if either is null or they
// share no root.
Object* CommonRoot(Object* a, Object* b) {
    for (Object* x = a; x; x = x->parent())
        for (Object* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

Object* SelectableAbove(Object* o) {
    for (; o; o = o->parent()) {
        auto* s = o->GetComponent<Selectable>();
        // The first enabled selectable decides. If it is not interactable the search ends with
        // null instead of going on to its ancestors.
        if (s && s->isActiveAndEnabled()) return s->IsInteractable() ? o : nullptr;
    }
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    return Systems().empty() ? nullptr : Systems().front();
}

float EventSystem::effectiveDragThreshold() const {
    const float dpi = Screen::dpi();
    // Scales the threshold with screen density: 10 becomes 20 pixels at 320 dpi and 5 at 80 dpi,
    // but not less than 1. With no known density it is used as it stands.
    return dpi > 0 ? std::max(1.0f, dragThreshold_ * dpi / 160.0f) : dragThreshold_;
}

void EventSystem::SetSelectedGameObject(Object* object) {
    Object* old = selected_.Get();
    if (old == object) return;
    // Stored before the callbacks run, so they already see the new selection.
    selected_ = object;
    if (old)
        if (auto* s = old->GetComponent<Selectable>()) s->OnDeselect();
    if (object)
        if (auto* s = object->GetComponent<Selectable>()) s->OnSelect();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* d = GetPointerData(pointerId);
    return d && d->pointerCurrentRaycast.isValid();
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    for (const Slot& s : slots_)
        if (s.used && s.data.pointerId == pointerId) return &s.data;
    return nullptr;
}

bool EventSystem::Raycast(Vector2 screenPoint, RaycastResult& result) {
    // Few canvases: a fixed scratch list sorted by sorting order, later-enabled canvases on top of equals.
    static std::vector<Canvas*> order;
    order.clear();
    for (GraphicRaycaster* r : GraphicRaycaster::all()) {
        auto* canvas = r->gameObject().GetComponent<Canvas>();
        // Only canvases with a raycaster on the same object can be hit.
        if (canvas && canvas->isActiveAndEnabled()) order.push_back(canvas);
    }
    const auto all = Canvas::all();
    auto rank = [&](Canvas* c) { return std::find(all.begin(), all.end(), c) - all.begin(); };
    auto above = [&](Canvas* a, Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() > b->sortingOrder();
        return rank(a) > rank(b);
    };
    // An insertion sort over the few canvases: stable, and unlike std::stable_sort it never allocates.
    for (size_t i = 1; i < order.size(); ++i) {
        // Three canvases enabled in turn with sorting orders 0, 5 and 5 end up as third, second,
        // first.
        Canvas* canvas = order[i];
        size_t j = i;
        for (; j > 0 && above(canvas, order[j - 1]); --j) order[j] = order[j - 1];
        order[j] = canvas;
    }
    for (Canvas* canvas : order) {
        Object& root = canvas->gameObject();
        if (Walk(root, RectTransformUtility::FrameOf(root.transform()), screenPoint, true, result))
            return true;
    }
    // Clears the hit left from the last raycast, so a pointer over nothing does not keep its old
    // target.
    result = RaycastResult();
    result.screenPosition = screenPoint;
    return false;
}

EventSystem::Slot* EventSystem::FindSlot(int pointerId, bool create) {
    for (Slot& s : slots_)
        if (s.used && s.data.pointerId == pointerId) return &s;
    if (!create) return nullptr;
    for (Slot& s : slots_) {
        if (s.used) continue;
        s.used = true;
        // Tells the caller that there is no earlier position yet, which makes the first delta
        // zero.
        s.moved = false;
        s.data.hovered.reserve(16);
        s.data.pointerId = pointerId;
        return &s;
    }
    return nullptr;
}

void EventSystem::UpdateRaycast(PointerEventData& data, Vector2 position, bool first) {
    // Must come before the position is overwritten.
    data.delta = first ? Vector2::zero() : position - data.position;
    data.position = position;
    Raycast(position, data.pointerCurrentRaycast);
}

void EventSystem::Process() {
    Canvas::UpdateCanvases();
    if (Input::mousePresent()) ProcessMouse();
    ProcessTouches();
}

void EventSystem::ProcessMouse() {
    Slot* slot = FindSlot(-1, true);
    if (!slot) return;
    PointerEventData& data = slot->data;
    UpdateRaycast(data, Input::mousePosition(), !slot->moved);
    slot->moved = true;
    // Press is handled before release, so a click that begins and ends within one frame still
    // counts.
    if (Input::GetMouseButtonDown(0)) ProcessPress(data);
    if (Input::GetMouseButtonUp(0)) ProcessRelease(data);
    HandleEnterExit(data, data.pointerCurrentObject());
    ProcessDrag(data);
    const Vector2 scroll = Input::mouseScrollDelta();
    if (scroll.sqrMagnitude() > 0) {
        data.scrollDelta = scroll;
        ExecuteEvents::ExecuteHierarchy(data.pointerCurrentObject(), data, PointerEventKind::Scroll);
    }
    // The scroll amount is only set while its event is sent.
    data.scrollDelta = Vector2::zero();
}

void EventSystem::ProcessTouches() {
    for (const Touch& t : Input::touches()) {
        Slot* slot = FindSlot(t.fingerId, true);
        if (!slot) continue;  // more fingers than slots: the extra ones are ignored
        PointerEventData& data = slot->data;
        const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        UpdateRaycast(data, t.position, !slot->moved);
        slot->moved = true;
        if (t.began) {
            // A new finger has hovered nothing yet, so it enters its target before the press is
            // sent.
            HandleEnterExit(data, data.pointerCurrentObject());
            ProcessPress(data);
        }
        if (released) {
            ProcessRelease(data);
            // A lifted finger hovers nothing, so everything it had entered gets an exit. The slot
            // is then wiped and freed for another finger.
            HandleEnterExit(data, nullptr);
            data = PointerEventData();
            slot->used = false;
            continue;
        }
        HandleEnterExit(data, data.pointerCurrentObject());
        ProcessDrag(data);
    }
}

void EventSystem::ProcessPress(PointerEventData& data) {
    Object* target = data.pointerCurrentObject();
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.used = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // A press on empty space or on a widget that is not interactable clears the selection.
    SetSelectedGameObject(SelectableAbove(target));
    Object* pressed = ExecuteEvents::ExecuteHierarchy(target, data, PointerEventKind::PointerDown);
    // When nothing takes the press, the click handler is remembered instead, so that the release
    // can still match it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler(target, PointerEventKind::PointerClick);
    data.pointerPress = pressed;
    data.rawPointerPress = target;
    // Chosen at the press, so the drag stays with this object wherever the pointer goes.
    data.pointerDrag = ExecuteEvents::GetEventHandler(target, PointerEventKind::Drag);
}

void EventSystem::ProcessRelease(PointerEventData& data) {
    Object* target = data.pointerCurrentObject();
    Object* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute(pressed, data, PointerEventKind::PointerUp);
    Object* clickHandler = ExecuteEvents::GetEventHandler(target, PointerEventKind::PointerClick);
    // A click needs press and release to lead to the same handler. Pressing a button's label and
    // releasing on its icon counts, as both lead up to the button.
    if (pressed && pressed == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute(pressed, data, PointerEventKind::PointerClick);
    if (data.dragging) ExecuteEvents::Execute(data.pointerDrag.Get(), data, PointerEventKind::EndDrag);
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    data.dragging = false;
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    Object* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float t = effectiveDragThreshold();
        // With a threshold of 10, a move of (6, 7) gives 85, below 100, and waits; (6, 8) gives
        // 100 and starts the drag.
        if (data.useDragThreshold && (data.pressPosition - data.position).sqrMagnitude() < t * t) return;
        ExecuteEvents::Execute(drag, data, PointerEventKind::BeginDrag);
        data.dragging = true;
        // A press that turned into a drag is not also a click.
        data.eligibleForClick = false;
    }
    Object* pressed = data.pointerPress.Get();
    // When a drag takes over from another pressed object, such as a button inside a scroll view,
    // that object gets its pointer up now. Forgetting it here keeps the later release from sending
    // a second one.
    if (pressed && pressed != data.pointerDrag.Get()) {
        ExecuteEvents::Execute(pressed, data, PointerEventKind::PointerUp);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // Read from the handle again, since the handlers called above may have changed it.
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, PointerEventKind::Drag);
}

void EventSystem::HandleEnterExit(PointerEventData& data, Object* newEnter) {
    Object* oldEnter = data.pointerEnter.Get();
    // Coming from or going to nothing, the whole hovered list gets its exits. This also covers an
    // entered object that has since been destroyed while its ancestors are still listed.
    if (!newEnter || !oldEnter) {
        // Copy first: an exit handler may move the pointer's state along.
        for (size_t i = 0; i < data.hovered.size(); ++i)
            ExecuteEvents::Execute(data.hovered[i].Get(), data, PointerEventKind::PointerExit);
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (oldEnter == newEnter && oldEnter) return;
    // Objects above both ends stay hovered. Moving between two labels of one panel exits the first
    // label and enters the second, and the panel hears nothing.
    Object* common = CommonRoot(oldEnter, newEnter);
    if (oldEnter) {
        for (Object* t = oldEnter; t && t != common; t = t->parent()) {
            ExecuteEvents::Execute(t, data, PointerEventKind::PointerExit);
            std::erase_if(data.hovered, [t](const Handle<Object>& h) { return h.Get() == t || !h; });
        }
    }
    data.pointerEnter = newEnter;
    // Goes from the innermost object outwards. Without a shared ancestor it runs up to the root.
    for (Object* t = newEnter; t && t != common; t = t->parent()) {
        ExecuteEvents::Execute(t, data, PointerEventKind::PointerEnter);
        data.hovered.emplace_back(t);
    }
}

void EventSystem::OnEnable() {
    Systems().push_back(this);
    if (World* w = World::CurrentOrNull()) {
        hook_ = w->AddPhaseHook(Phase::Events, [this] {
            // Each enabled system adds a hook but only the first in the list acts, so the next one
            // takes over when that one is disabled.
            if (current() == this) Process();
        });
        hookWorld_ = w;
    }
}

void EventSystem::OnDisable() {
    std::erase(Systems(), this);
    // Uses the world the hook was added to, which need not be the current one by now.
    if (hookWorld_) hookWorld_->RemovePhaseHook(hook_);
    hookWorld_ = nullptr;
    for (Slot& s : slots_) {
        // Forgets all pointers without sending them an exit, pointer up or end of drag.
        s = Slot();
    }
}

}  // namespace engine
