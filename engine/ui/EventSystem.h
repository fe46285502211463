#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Phase.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class World;

// Turns the mouse and the touches into pointer events on UI objects, once a frame in the events phase.
// Each pointer has its own press and drag. Its rules:
// - The object under a pointer is the top-most raycast target: canvases by sorting order, then drawing
//   order (children over parents, later siblings over earlier), skipping inactive objects, graphics that
//   are not raycast targets, subtrees whose canvas groups do not block raycasts, and points outside masks.
// - A press goes to the nearest object from the hit up that takes pointer-down (else click) and captures
//   the pointer; the release sends pointer-up to it, and a click only when it is released over that same
//   object and no drag started since the press.
// - A drag starts once the pointer moved the drag threshold (10 pixels at 160 dpi, scaled with the screen's
//   density) from the press; begin-drag, drag and end-drag all go to the object found for drag at the press,
//   and a press on another object is cancelled (pointer-up, no click) when the drag starts.
// - Enter and exit follow the pointer every frame, also during a drag. For a touch, enter comes with the
//   press and exit after the release (after the click and the end-drag).
// The first enabled event system is the current one; only it works.
class EventSystem : public Component {
public:
    static EventSystem* current();

    // The base threshold in pixels at 160 dpi.
    float pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels; }
    // The threshold in screen pixels for the current screen density.
    float effectiveDragThreshold() const;

    Object* currentSelectedGameObject() const { return selected_.Get(); }
    // Selects an object (nullptr clears); the old and new selectables are told.
    void SetSelectedGameObject(Object* object);
    // Whether the pointer (-1 the mouse, else a finger id) is over a raycast target.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The tracked state of a pointer, or nullptr when it is not down / not known.
    const PointerEventData* GetPointerData(int pointerId) const;

    // The top-most raycast target under a screen point over every canvas with a raycaster.
    static bool Raycast(Vector2 screenPoint, RaycastResult& result);

    // One frame of pointer processing; the phase hook calls it.
    void Process();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Slot {
        bool used = false;
        bool moved = false;  // has a position from an earlier frame
        PointerEventData data;
    };
    Slot* FindSlot(int pointerId, bool create);
    void ProcessMouse();
    void ProcessTouches();
    void UpdateRaycast(PointerEventData& data, Vector2 position, bool first);
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, Object* newEnter);

    float dragThreshold_ = 10;
    Handle<Object> selected_;
    std::array<Slot, 11> slots_{};
    HookId hook_ = 0;
    World* hookWorld_ = nullptr;  // the world the hook was added to (removed from the same one)
};

}  // namespace engine
