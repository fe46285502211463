#pragma once

namespace engine {

// What a component tells layout groups about the size it would like. Widths are worked out before heights,
// so a wrapped text can answer its height for the width it was given. -1 for a flexible size means none.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return 0; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual float flexibleHeight() const { return -1; }
    // Among several elements on one object, the highest priority answers (ties: the largest value).
    virtual int layoutPriority() const { return 0; }
};

// A component that places or sizes rects: groups place their children, fitters size their own object.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace engine
