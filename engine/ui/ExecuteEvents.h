#pragma once

#include <cstdint>

namespace engine {

class Object;
class PointerEventData;

enum class PointerEventKind : int32_t {
    PointerDown = 0,
    PointerUp = 1,
    PointerClick = 2,
    PointerEnter = 3,
    PointerExit = 4,
    BeginDrag = 5,
    Drag = 6,
    EndDrag = 7,
    Scroll = 8,
};

// Delivers pointer events to components. This is also how one object hands an event it received to
// another (a shelf passes its drag to the item it spawned: Execute(item, data, BeginDrag) and so on).
class ExecuteEvents {
public:
    // Calls the handler of every active, enabled component on `target` that takes `kind`, in component
    // order; true when there was at least one. A null, inactive or destroyed target gets nothing.
    static bool Execute(Object* target, PointerEventData& data, PointerEventKind kind);
    // Delivers to the nearest object from `root` up that handles `kind`; returns it, or nullptr.
    static Object* ExecuteHierarchy(Object* root, PointerEventData& data, PointerEventKind kind);
    // The nearest object from `root` up with an enabled handler of `kind`, or nullptr.
    static Object* GetEventHandler(Object* root, PointerEventKind kind);
    static bool CanHandle(const Object& object, PointerEventKind kind);
};

}  // namespace engine
