#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRoles.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Where children sit when they take less room than the group has.
enum class TextAnchor : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Base of the groups that place their children: padding, alignment, the list of children taking part
// (active, not ignoring layout, in sibling order) and the sizes the group itself asks of its parent. The
// group notices by itself when children are added, removed, reordered or switched on or off.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    LayoutGroup() { NoteRoles(LayoutRoles::kLayoutGroup); }
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset p);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

    // Marks the layout dirty when the children taking part changed since the last look (the rebuilder
    // calls it every canvas update).
    void CheckStructure();

protected:
    void SetDirty();
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float totalMin(int axis) const { return totalMin_[axis]; }
    float totalPreferred(int axis) const { return totalPreferred_[axis]; }
    float totalFlexible(int axis) const { return totalFlexible_[axis]; }
    // 0, 0.5 or 1: where the alignment puts spare room along the axis (0 left/top).
    float GetAlignmentOnAxis(int axis) const;
    // The start of the children along the axis when they need `requiredSpaceWithoutPadding`.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Puts a child at `pos` from the group's left (axis 0) or top (axis 1) edge, keeping or setting its size.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

    // Compares a setting and marks the layout dirty when it changes.
    template <class T>
    void SetProperty(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

private:
    void CollectChildren();
    uint64_t Signature() const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
    uint64_t signature_ = 0;
};

inline bool operator==(const RectOffset& a, const RectOffset& b) {
    return a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom;
}

}  // namespace engine
