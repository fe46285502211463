/*
 * Keeps the list of children a derived group lays out, and turns padding and alignment into
 * positions one axis at a time. The rebuilder asks for the horizontal input first, which refreshes
 * that list, so the later steps work on the same children. Between rebuilds, CheckStructure
 * compares a hash of the children with the stored one and marks the layout when they differ.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void LayoutGroup::SetPadding(RectOffset p) {
    SetProperty(padding_, p);
}
void LayoutGroup::SetChildAlignment(TextAnchor a) {
    SetProperty(childAlignment_, a);
}

void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    const Object& o = gameObject();
    for (int i = 0; i < o.childCount(); ++i) {
        Object* child = o.GetChild(i);
        if (!child->activeInHierarchy() || LayoutUtility::IgnoresLayout(*child)) continue;
        rectChildren_.push_back(&child->transform());
    }
}

uint64_t LayoutGroup::Signature() const {
    // Order-sensitive mix of the children that take part, so any change of the set or its order shows.
    uint64_t h = 1469598103934665603ull;
    const Object& o = gameObject();
    const int count = o.childCount();
    for (int i = 0; i < count; ++i) {
        const Object* child = o.GetChild(i);
        // Doubling the id leaves the lowest bit for the active flag, so id 5 gives 10 when off and
        // 11 when on.
        const uint64_t part = child->id() * 2 + (child->activeSelf() ? 1 : 0);
        h = (h ^ part) * 1099511628211ull;
    }
    return h ^ static_cast<uint64_t>(o.childCount());
}

void LayoutGroup::CheckStructure() {
    // Only enabled groups are registered, so no activity check is needed here.
    const uint64_t now = Signature();
    if (now == signature_) return;
    signature_ = now;
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
    // Taken together with the list, so changes this rebuild already covers do not mark the layout
    // again at the next CheckStructure.
    signature_ = Signature();
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    // The anchors run in rows of three: LowerCenter is 7, so 7 % 3 = 1 gives 0.5 across and 7 / 3
    // = 2 gives 1 down.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    const Rect r = transform().rect();
    const float available = axis == 0 ? r.width : r.height;
    // A width of 200 with 10 of padding on each side and 100 of children leaves 80, so centred
    // children start at 10 + 40 = 50. When the children need too much room this is negative, and
    // centring lets them overflow both sides equally.
    const float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    const float size = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    SetChildAlongAxis(child, axis, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vector2 aMin = child.anchorMin(), aMax = child.anchorMax(), anchored = child.anchoredPosition();
    Vector2 sizeDelta = child.sizeDelta();
    const Vector2 pivot = child.pivot();
    // Both anchors go to the left or top edge, which makes sizeDelta the size itself. Since y
    // grows upwards, distances from the top are negative: pos 10, size 40 and pivot 0.5 give x =
    // 30 or y = -30.
    if (axis == 0) {
        aMin.x = aMax.x = 0;
        anchored.x = pos + size * pivot.x;
        sizeDelta.x = size;
    } else {
        aMin.y = aMax.y = 1;
        anchored.y = -pos - size * (1 - pivot.y);
        sizeDelta.y = size;
    }
    // Writing only what differs leaves the rects of a settled layout untouched.
    if (child.anchorMin() != aMin) child.SetAnchorMin(aMin);
    if (child.anchorMax() != aMax) child.SetAnchorMax(aMax);
    if (child.sizeDelta() != sizeDelta) child.SetSizeDelta(sizeDelta);
    if (child.anchoredPosition() != anchored) child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void LayoutGroup::OnEnable() {
    LayoutRebuilder::RegisterGroup(this);
    signature_ = Signature();
    SetDirty();
}

// Marks the rect directly, because SetDirty passes over a group that is not active and enabled.
void LayoutGroup::OnDisable() {
    LayoutRebuilder::UnregisterGroup(this);
    // The parent's layout may have counted on this group's size.
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    SetDirty();
}

}  // namespace engine
