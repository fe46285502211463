/*
 * Derives an object's rect and world placement from its anchors, pivot, anchored position and size
 * delta. Nothing derived is cached: a read walks up the parent chain, so a change to an ancestor
 * shows at the next read. World setters convert through the parent's current placement and store
 * only local values, so a parent moved later carries the object along. Changes of size travel the
 * other way, down through stretched children, as notifications.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

namespace {
// Interpolates each axis with its own factor, unclamped, so a pivot outside 0 to 1 extrapolates.
Vector2 Mix(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

RectTransform* RectTransform::parent() const {
    Object* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Rect RectTransform::parentRect() const {
    const RectTransform* p = parent();
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    const Vector2 parentSize = parentRect().size();
    const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The pivot picks the point between the two anchors. For a parent spanning -100 to 100 with
// anchors 0.25 and 0.75, pivot 0 gives -50 and pivot 1 gives 50.
Vector2 RectTransform::anchorReference() const {
    const Rect pr = parentRect();
    return pr.min() + Vector2::Scale(pr.size(), Mix(anchorMin_, anchorMax_, pivot_));
}

Vector3 RectTransform::localPosition() const {
    const Vector2 p = anchorReference() + anchoredPosition_;
    return {p.x, p.y, localZ_};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    anchoredPosition_ = p.xy() - anchorReference();
    localZ_ = p.z;
}

Matrix3x2 RectTransform::localToWorld() const {
    const Matrix3x2 local =
        Matrix3x2::TRS(localPosition().xy(), localRotationZ_, {localScale_.x, localScale_.y});
    const RectTransform* p = parent();
    return p ? p->localToWorld() * local : local;
}

// Depth simply adds up along the chain; unlike x and y it is not affected by any ancestor's scale.
Vector3 RectTransform::position() const {
    const Matrix3x2 m = localToWorld();
    const RectTransform* p = parent();
    return {m.tx, m.ty, (p ? p->position().z : 0.0f) + localZ_};
}

void RectTransform::SetPosition(Vector3 worldPosition) {
    const RectTransform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(worldPosition) : worldPosition);
}

float RectTransform::rotationZ() const {
    const RectTransform* p = parent();
    return (p ? p->rotationZ() : 0.0f) + localRotationZ_;
}

// World rotation is the sum of the local angles, so under a parent at 30 degrees a world angle of
// 90 is stored as 60.
void RectTransform::SetRotationZ(float worldDegrees) {
    const RectTransform* p = parent();
    localRotationZ_ = worldDegrees - (p ? p->rotationZ() : 0.0f);
}

Vector3 RectTransform::lossyScale() const {
    const RectTransform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 RectTransform::TransformPoint(Vector3 p) const {
    const Vector2 w = localToWorld().MultiplyPoint(p.xy());
    return {w.x, w.y, position().z + p.z};
}

Vector3 RectTransform::InverseTransformPoint(Vector3 worldPoint) const {
    const Vector2 l = worldToLocal().MultiplyPoint(worldPoint.xy());
    return {l.x, l.y, worldPoint.z - position().z};
}

Vector3 RectTransform::TransformVector(Vector3 v) const {
    const Vector2 w = localToWorld().MultiplyVector(v.xy());
    return {w.x, w.y, v.z};
}

// Compares sizes before and after because new anchors need not resize: on a root, whose parent
// rect is zero, they never do.
void RectTransform::SetAnchorMin(Vector2 v) {
    const Vector2 before = rect().size();
    anchorMin_ = v;
    if (rect().size() != before) NotifyDimensionsChanged();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    const Vector2 before = rect().size();
    anchorMax_ = v;
    if (rect().size() != before) NotifyDimensionsChanged();
}

void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    NotifyDimensionsChanged();
}

// Moves the lower-left corner and keeps offsetMax. With pivot 0.5, anchored position 0 and size
// delta 100, going from -50 to -30 shifts the position to 10 and shrinks the delta to 80, so the
// other corner stays at 50. The position is updated first, so components notified by SetSizeDelta
// see both changes.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    SetSizeDelta(sizeDelta_ - offset);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    // The pivot's share of the move goes to the position, which leaves offsetMin where it was.
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    SetSizeDelta(sizeDelta_ + offset);
}

// With a parent 200 wide and anchors 0.25 and 0.75, the anchors span 100, so a size of 130 stores
// a delta of 30.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Vector2 parentSize = parentRect().size();
    Vector2 d = sizeDelta_;
    if (axis == 0)
        d.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    const Matrix3x2 m = localToWorld();
    const float z = position().z;
    const Vector2 local[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i) {
        const Vector2 w = m.MultiplyPoint(local[i]);
        corners[i] = {w.x, w.y, z};
    }
}

void RectTransform::NotifyDimensionsChanged() {
    if (owner_->activeInHierarchy()) {
        const auto& components = owner_->components();
        for (size_t i = 0; i < components.size(); ++i)
            if (components[i]->isActiveAndEnabled()) components[i]->OnRectTransformDimensionsChange();
    }
    // Only children stretched along an axis change size with this rect.
    for (int i = 0; i < owner_->childCount(); ++i) {
        RectTransform& child = owner_->GetChild(i)->transform();
        // A child whose anchors coincide on both axes is skipped with its subtree: its size is its
        // size delta alone, and its position is derived afresh when read.
        if (child.anchorMin_.x != child.anchorMax_.x || child.anchorMin_.y != child.anchorMax_.y)
            child.NotifyDimensionsChanged();
    }
}

}  // namespace engine
