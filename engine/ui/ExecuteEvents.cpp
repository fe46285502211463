/*
 * Finds which components on an object take a pointer event and calls them. Dispatch serves both as
 * the question and as the call, so the search up the parents and the delivery agree on what counts
 * as a handler. Delivery gathers the takers first, then calls them one by one, because a handler
 * may change the object it sits on.
 */
#include "engine/ui/ExecuteEvents.h"

#include <array>

#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace {

// Calls the handler when `c` takes `kind`; returns whether it does.
bool Dispatch(Component* c, PointerEventData& data, PointerEventKind kind, bool call) {
    switch (kind) {
// A component takes a kind when it also derives from the matching interface, which dynamic_cast
// finds out at run time. A kind without a line below is taken by nobody.
#define ZV_DISPATCH(Kind, Interface, Method)         \
    case PointerEventKind::Kind:                     \
        if (auto* h = dynamic_cast<Interface*>(c)) { \
            if (call) h->Method(data);               \
            return true;                             \
        }                                            \
        return false;
        ZV_DISPATCH(PointerDown, IPointerDownHandler, OnPointerDown)
        ZV_DISPATCH(PointerUp, IPointerUpHandler, OnPointerUp)
        ZV_DISPATCH(PointerClick, IPointerClickHandler, OnPointerClick)
        ZV_DISPATCH(PointerEnter, IPointerEnterHandler, OnPointerEnter)
        ZV_DISPATCH(PointerExit, IPointerExitHandler, OnPointerExit)
        ZV_DISPATCH(BeginDrag, IBeginDragHandler, OnBeginDrag)
        ZV_DISPATCH(Drag, IDragHandler, OnDrag)
        ZV_DISPATCH(EndDrag, IEndDragHandler, OnEndDrag)
        ZV_DISPATCH(Scroll, IScrollHandler, OnScroll)
#undef ZV_DISPATCH
    }
    return false;
}

}  // namespace

bool ExecuteEvents::CanHandle(const Object& object, PointerEventKind kind) {
    if (!object.activeInHierarchy()) return false;
    // Only fills the parameter: with `call` false, Dispatch never touches the data.
    PointerEventData unused;
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && Dispatch(c.get(), unused, kind, false)) return true;
    return false;
}

bool ExecuteEvents::Execute(Object* target, PointerEventData& data, PointerEventKind kind) {
    if (!target || !target->activeInHierarchy()) return false;
    // Take the handlers first: a handler may add components to this object while it runs.
    std::array<Component*, 16> handlers{};
    size_t count = 0;
    for (const auto& c : target->components()) {
        if (count == handlers.size()) break;
        if (c->isActiveAndEnabled() && Dispatch(c.get(), data, kind, false)) handlers[count++] = c.get();
    }
    // An earlier handler may destroy the target or disable a later component, so both are checked
    // again before each call.
    Handle<Object> guard(target);
    for (size_t i = 0; i < count; ++i) {
        if (!guard || !handlers[i]->isActiveAndEnabled()) continue;
        Dispatch(handlers[i], data, kind, true);
    }
    // Counts the takers found at the start, so it is true even when the loop skipped some of them.
    return count > 0;
}

Object* ExecuteEvents::GetEventHandler(Object* root, PointerEventKind kind) {
    for (Object* o = root; o; o = o->parent())
        if (CanHandle(*o, kind)) return o;
    return nullptr;
}

Object* ExecuteEvents::ExecuteHierarchy(Object* root, PointerEventData& data, PointerEventKind kind) {
    Object* handler = GetEventHandler(root, kind);
    if (handler) Execute(handler, data, kind);
    return handler;
}

}  // namespace engine
