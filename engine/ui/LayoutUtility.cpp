/*
 * Answers what size a rect wants on one axis, 0 for width and 1 for height. The three size queries
 * share Resolve, which scans the components on the rect's own object and not its children, and
 * yields the fallback of 0 when none gives a value.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRoles.h"

namespace engine {

namespace {

enum class Size { Min, Preferred, Flexible };

float Query(const ILayoutElement& e, Size size, int axis) {
    switch (size) {
        case Size::Min:
            return axis == 0 ? e.minWidth() : e.minHeight();
        case Size::Preferred:
            return axis == 0 ? e.preferredWidth() : e.preferredHeight();
        default:
            return axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
    }
}

float Resolve(const RectTransform& rect, Size size, int axis, float fallback) {
    float best = fallback;
    // Starts far down so that an element with an ordinary negative priority can still win.
    int bestPriority = -1000000;
    for (const auto& c : rect.gameObject().components()) {
        const ILayoutElement* e = LayoutRoles::Element(c.get());
        if (!e || !c->isActiveAndEnabled()) continue;
        const float v = Query(*e, size, axis);
        // A negative size means no answer, so a lower priority may supply it.
        const bool given = size == Size::Flexible ? v > 0 : v >= 0;
        if (!given) continue;
        const int priority = e->layoutPriority();
        // Priority outranks size: 30 at priority 1 beats 50 at priority 0, in whichever order the
        // components come.
        if (priority > bestPriority) {
            best = v;
            bestPriority = priority;
        } else if (priority == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Resolve(rect, Size::Min, axis, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // With a minimum of 80 and a preferred size of 50 this gives 80.
    return std::max(GetMinSize(rect, axis), Resolve(rect, Size::Preferred, axis, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Resolve(rect, Size::Flexible, axis, 0);
}

bool LayoutUtility::IgnoresLayout(const Object& object) {
    for (const auto& c : object.components())
        if (const LayoutElement* e = LayoutRoles::ElementComponent(c.get());
            e && e->isActiveAndEnabled() && e->ignoreLayout())
            return true;
    return false;
}

}  // namespace engine
