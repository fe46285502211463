/*
 * Works out where rects lie by composing each local placement with its parent's world matrix.
 * ChildFrame does one step, FrameOf repeats it up the parent chain, and the hit test, point
 * conversion and screen box build on that result. Nothing is cached, so every FrameOf call costs
 * the depth of the tree.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace engine {

RectFrame RectTransformUtility::ChildFrame(const RectTransform& t, const RectFrame& parent) {
    const Rect& pr = parent.rect;
    const Vector2 aMin = t.anchorMin(), aMax = t.anchorMax(), pivot = t.pivot();
    // Anchors take a share of the parent and sizeDelta adds to it: a parent 200 wide, anchors 0 to
    // 1 and sizeDelta -20 give 180.
    const Vector2 size{pr.width * (aMax.x - aMin.x) + t.sizeDelta().x,
                       pr.height * (aMax.y - aMin.y) + t.sizeDelta().y};
    RectFrame f;
    // The pivot is the local origin, so width 180 with pivot 0.5 starts at -90.
    f.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Vector2 anchorAt{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    const Vector2 position{pr.x + pr.width * anchorAt.x + t.anchoredPosition().x,
                           pr.y + pr.height * anchorAt.y + t.anchoredPosition().y};
    const Vector3 scale = t.localScale();
    Matrix3x2 local;
    // Without rotation the matrix is plain scale and offset, which skips the general TRS.
    if (t.localRotationZ() == 0) {
        local = {scale.x, 0, 0, scale.y, position.x, position.y};
    } else {
        local = Matrix3x2::TRS(position, t.localRotationZ(), {scale.x, scale.y});
    }
    f.world = parent.world * local;
    return f;
}

RectFrame RectTransformUtility::FrameOf(const RectTransform& t) {
    const RectTransform* p = t.parent();
    return ChildFrame(t, p ? FrameOf(*p) : RectFrame{});
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& t, Vector2 screen,
                                                              Vector2& local) {
    const Matrix3x2 m = FrameOf(t).world;
    // A zero determinant has no inverse; local is left untouched.
    if (m.Determinant() == 0) return false;
    local = m.Inverse().MultiplyPoint(screen);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& t, Vector2 screen) {
    const RectFrame f = FrameOf(t);
    if (f.world.Determinant() == 0) return false;
    return f.rect.Contains(f.world.Inverse().MultiplyPoint(screen));
}

Rect RectTransformUtility::ScreenRect(const RectTransform& t) {
    return BoundingBox(FrameOf(t));
}

Rect RectTransformUtility::BoundingBox(const RectFrame& f) {
    // All four corners are needed because rotation can make any of them the extreme one.
    const Vector2 corners[4] = {
        f.world.MultiplyPoint(f.rect.min()), f.world.MultiplyPoint({f.rect.x, f.rect.yMax()}),
        f.world.MultiplyPoint(f.rect.max()), f.world.MultiplyPoint({f.rect.xMax(), f.rect.y})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
