#pragma once

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectRef.h"

namespace engine {

class RectTransform;

// A viewport over a larger content rect, moved by dragging or the wheel along the enabled axes. Clamped
// movement keeps the content covering the viewport (a content smaller than the viewport stays at its
// start); unrestricted movement goes anywhere. Normalised positions run from 0 (left / bottom) to 1
// (right / top) of the hidden part. A drag that starts on a button inside takes the press away from it.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType : int32_t { Unrestricted = 0, Clamped = 2 };

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* r) { content_ = r; }
    // The visible area; the scroll view's own rect when none is set.
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* r) { viewport_ = r; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movement_; }
    void SetMovementType(MovementType m) { movement_ = m; }
    float scrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float s) { sensitivity_ = s; }

    float horizontalNormalizedPosition() const { return GetNormalized(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
    float verticalNormalizedPosition() const { return GetNormalized(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }
    // Reported whenever the content moves, with both normalised positions.
    ListenerList<Vector2>& onValueChanged() { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

private:
    const RectTransform& View() const;
    // The content's and the viewport's rects in the viewport's local space.
    void Bounds(Rect& content, Rect& view) const;
    float GetNormalized(int axis) const;
    void SetNormalized(float value, int axis);
    // Moves the content to `anchored`, clamped when the movement is clamped.
    void MoveContent(Vector2 anchored);

    RectRef content_;
    RectRef viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Clamped;
    float sensitivity_ = 1;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    ListenerList<Vector2> onValueChanged_;
};

}  // namespace engine
