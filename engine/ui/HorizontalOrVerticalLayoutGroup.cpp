/*
 * Measures and places children in a single row or column. CalcAlongAxis combines the children's
 * sizes into the group's totals, and SetChildrenAlongAxis reads those totals to share out the
 * actual size, so an axis must be measured before it is placed. Both take each child's figures
 * from GetChildSizes, which keeps the two passes consistent.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    // An uncontrolled child reports its present size as both minimum and preferred, so its slot
    // never shrinks below it.
    if (!control_[axis]) {
        min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // This applies to uncontrolled children too: their slot grows while they keep their size.
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    float totalMinSize = pad, totalPreferredSize = pad, totalFlexibleSize = 0;
    // True when this axis is not the one children follow each other on: a column (isVertical) is
    // across on axis 0 and along on axis 1.
    const bool acrossAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (acrossAxis) {
            totalMinSize = std::max(min + pad, totalMinSize);
            totalPreferredSize = std::max(preferred + pad, totalPreferredSize);
            totalFlexibleSize = std::max(flexible, totalFlexibleSize);
        } else {
            totalMinSize += min + spacing_;
            totalPreferredSize += preferred + spacing_;
            totalFlexibleSize += flexible;
        }
    }
    // The loop added a gap after every child, one too many. With no children there is none to take
    // back.
    if (!acrossAxis && !children.empty()) {
        totalMinSize -= spacing_;
        totalPreferredSize -= spacing_;
    }
    // A child may prefer less than its minimum; the total must not, as the placing pass
    // interpolates between the two.
    totalPreferredSize = std::max(totalMinSize, totalPreferredSize);
    SetLayoutInputForAxis(totalMinSize, totalPreferredSize, totalFlexibleSize, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const Rect r = transform().rect();
    const float size = axis == 0 ? r.width : r.height;
    const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    const bool acrossAxis = isVertical != (axis == 1);
    const float alignment = GetAlignmentOnAxis(axis);
    if (acrossAxis) {
        const float innerSize = size - pad;
        for (RectTransform* child : rectChildren()) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // With an inner size of 200, a minimum of 50 and a preferred size of 120, a child gets
            // 120, or 200 if it is flexible. A minimum above the inner size wins, and the child
            // overflows.
            const float required = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (control_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                // Places the child within its slot: 80 wide in a slot of 200 with alignment 0.5,
                // it moves in by 60.
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding().left : padding().top;
    float perFlexible = 0;
    const float surplus = size - totalPreferred(axis);
    if (surplus > 0) {
        if (totalFlexible(axis) == 0) {
            // Nobody takes the surplus, so the children are aligned as one block.
            pos = GetStartOffset(axis, totalPreferred(axis) - pad);
        } else {
            perFlexible = surplus / totalFlexible(axis);
        }
    }
    float minToPreferred = 0;
    // At size 250, between a minimum of 200 and a preferred 300, this is 0.5 and each child gets
    // half of its own range. Below the minimum it stays 0 and the children overflow. The check
    // above avoids dividing by zero.
    if (totalMin(axis) != totalPreferred(axis))
        minToPreferred = Mathf::Clamp01((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)));
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        // A surplus of 90 over flexible sizes 1 and 2 gives 30 per unit, so 30 and 60 on top of
        // the preferred sizes.
        const float childSize = min + (preferred - min) * minToPreferred + flexible * perFlexible;
        if (control_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children keep the
        // spacing of their slots.
        pos += childSize + spacing_;
    }
}

}  // namespace engine
