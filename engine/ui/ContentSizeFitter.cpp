/*
 * Resizes its own rect, one axis at a time, to the minimum or preferred size its layout reports;
 * axis 0 is horizontal and 1 vertical. Enabling it or changing a mode only marks the layout for
 * rebuild, and the resizing happens when the SetLayout methods are called.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    SetFit(0, m);
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    SetFit(1, m);
}

void ContentSizeFitter::SetFit(int axis, FitMode m) {
    // The mode it already has needs no rebuild.
    if (fit_[axis] == m) return;
    fit_[axis] = m;
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = fit_[axis];
    if (mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(transform(), axis)
                                                : LayoutUtility::GetPreferredSize(transform(), axis);
    const Rect r = transform().rect();
    // A size that already matches is not written again.
    if ((axis == 0 ? r.width : r.height) != size) transform().SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
