#pragma once

namespace engine {

class Object;
class RectTransform;

// Reads the sizes an object's layout elements ask for. Each size takes the answer of the highest-priority
// element that gives one (a value of 0 or more for minimum and preferred, above 0 for flexible); equal
// priorities take the largest. The preferred size is never below the minimum.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // True when a LayoutElement on the object takes it out of its parent's layout.
    static bool IgnoresLayout(const Object& object);
};

}  // namespace engine
