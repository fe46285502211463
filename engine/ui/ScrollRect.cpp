/*
 * Scrolls by changing the content's anchored position, after measuring content and viewport
 * together in the viewport's local space. Drags and the wheel both end in MoveContent, which
 * honours the enabled axes and clamping; setting a normalised position takes its own path and
 * ignores the axis switches. Both paths notify listeners only if the position really changed.
 * Without a content these calls do nothing.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

const RectTransform& ScrollRect::View() const {
    RectTransform* v = viewport_.get();
    return v ? *v : transform();
}

// Callers must have checked that a content is set, since it is dereferenced here.
void ScrollRect::Bounds(Rect& content, Rect& view) const {
    const RectTransform& v = View();
    view = v.rect();
    Vector3 corners[4];
    content_.get()->GetWorldCorners(corners);
    // World corners are brought into view space and boxed, so the content's own pivot, scale or
    // rotation needs no special handling.
    const Matrix3x2 toView = v.worldToLocal();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : corners) {
        const Vector2 p = toView.MultiplyPoint({c.x, c.y});
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    content = {x0, y0, x1 - x0, y1 - y0};
}

float ScrollRect::GetNormalized(int axis) const {
    RectTransform* content = content_.get();
    if (!content) return 0;
    Rect c, v;
    Bounds(c, v);
    const float cMin = axis == 0 ? c.x : c.y, vMin = axis == 0 ? v.x : v.y;
    const float hidden = (axis == 0 ? c.width - v.width : c.height - v.height);
    // Nothing is hidden, so there is no length to divide by and the answer is just one end or the
    // other.
    if (hidden <= 0) return vMin > cMin ? 1.0f : 0.0f;
    // Vertical example: a view from 0 to 100 and a content 300 high hide 200. A content starting
    // at -200 gives 1, the top; one starting at 0 gives 0, the bottom.
    return (vMin - cMin) / hidden;
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* content = content_.get();
    if (!content) return;
    Rect c, v;
    Bounds(c, v);
    const float cMin = axis == 0 ? c.x : c.y, vMin = axis == 0 ? v.x : v.y;
    const float hidden = axis == 0 ? c.width - v.width : c.height - v.height;
    // A content too small to scroll rests where a drag leaves it: at the top (vertical) or left.
    const float wantedMin =
        hidden <= 0 ? (axis == 0 ? vMin : v.yMax() - c.height) : vMin - Mathf::Clamp01(value) * hidden;
    // The content sits in the viewport, so a shift in view space is a shift of its anchored position.
    Vector2 anchored = content->anchoredPosition();
    // Continuing with 200 hidden and the view at 0, a value of 0.5 wants the content to start at
    // -100; from -200 that is a shift of +100.
    const float shift = wantedMin - cMin;
    if (axis == 0)
        anchored.x += shift;
    else
        anchored.y += shift;
    if (anchored == content->anchoredPosition()) return;
    content->SetAnchoredPosition(anchored);
    onValueChanged_.Invoke({GetNormalized(0), GetNormalized(1)});
}

void ScrollRect::MoveContent(Vector2 anchored) {
    RectTransform* content = content_.get();
    if (!content) return;
    const Vector2 before = content->anchoredPosition();
    if (!horizontal_) anchored.x = before.x;
    if (!vertical_) anchored.y = before.y;
    // The move is applied before clamping because Bounds measures the content where it now stands.
    content->SetAnchoredPosition(anchored);
    if (movement_ == MovementType::Clamped) {
        Rect c, v;
        Bounds(c, v);
        Vector2 fix;
        for (int axis = 0; axis < 2; ++axis) {
            const float cMin = axis == 0 ? c.x : c.y, cMax = axis == 0 ? c.xMax() : c.yMax();
            const float vMin = axis == 0 ? v.x : v.y, vMax = axis == 0 ? v.xMax() : v.yMax();
            const float cSize = cMax - cMin, vSize = vMax - vMin;
            float offset = 0;
            // A content larger than the view can leave a gap at one end only, so at most one of
            // the later branches applies. For a view from 0 to 100, a content from 20 to 320 gets
            // an offset of -20.
            if (cSize <= vSize) {
                // Too small to scroll: rests at the top (vertical) or left (horizontal).
                offset = axis == 0 ? vMin - cMin : vMax - cMax;
            } else if (cMin > vMin) {
                offset = vMin - cMin;
            } else if (cMax < vMax) {
                offset = vMax - cMax;
            }
            if (axis == 0)
                fix.x = offset;
            else
                fix.y = offset;
        }
        if (fix != Vector2::zero()) content->SetAnchoredPosition(content->anchoredPosition() + fix);
    }
    // Compared after clamping, so pushing against an end reports nothing.
    if (content->anchoredPosition() != before) onValueChanged_.Invoke({GetNormalized(0), GetNormalized(1)});
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* content = content_.get();
    if (!content) return;
    // Measured from the press, so the content stays under the finger once the drag threshold is passed.
    Vector2 local;
    // A view that cannot be inverted gives no start point, so no drag begins.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(View(), data.pressPosition, local)) return;
    dragging_ = true;
    pointerStart_ = local;
    contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = content_.get();
    if (!dragging_ || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(View(), data.position, local)) return;
    // Uses the whole distance from the press, not the last step. After overshooting a clamped end,
    // the content therefore waits until the pointer comes back to where it stopped. Measuring in
    // the view matters too, as the content itself moves.
    MoveContent(contentStart_ + (local - pointerStart_));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    RectTransform* content = content_.get();
    if (!content) return;
    Vector2 delta = data.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    delta.y = -delta.y;
    // With a single axis enabled, the stronger wheel direction drives it, so an ordinary vertical
    // wheel also scrolls a horizontal list.
    if (horizontal_ && !vertical_ && std::fabs(delta.x) < std::fabs(delta.y)) delta.x = delta.y;
    if (vertical_ && !horizontal_ && std::fabs(delta.y) < std::fabs(delta.x)) delta.y = delta.x;
    MoveContent(content->anchoredPosition() + delta * sensitivity_);
}

}  // namespace engine
