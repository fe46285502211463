#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    fit_[0] = m;
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    fit_[1] = m;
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
    if ((axis == 0 ? r.width : r.height) != size) transform().SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
