#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace engine {

class Graphic;

// The top-most thing under a screen point.
struct RaycastResult {
    Handle<Object> gameObject;
    Graphic* graphic = nullptr;  // valid during the frame it was found in
    Vector2 screenPosition;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// One pointer's state as the event system tracks it between frames (the mouse and each finger have their
// own): where it is and was pressed, what it hovers, pressed and drags. Objects are held by checked
// handles, so a destroyed object simply reads as none.
class PointerEventData {
public:
    // -1 is the mouse; fingers use their finger id.
    int32_t pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Handle<Object> pointerEnter;
    // What received the press (the nearest object handling pointer-down, else click).
    Handle<Object> pointerPress;
    // What lies under the pointer at the press, handler or not.
    Handle<Object> rawPointerPress;
    // What received begin-drag (or would, once the pointer moves past the drag threshold).
    Handle<Object> pointerDrag;
    // Objects currently entered, innermost first.
    std::vector<Handle<Object>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool used = false;

    bool isTouch() const { return pointerId >= 0; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    // The object under the pointer now (none when nothing is hit).
    Object* pointerCurrentObject() const { return pointerCurrentRaycast.gameObject.Get(); }
    void Use() { used = true; }
};

}  // namespace engine
