#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRoles.h"

namespace engine {

// Sizes its own rect to what its layout elements ask for (a scroll view's content growing with its cards).
class ContentSizeFitter : public Component, public ILayoutController {
public:
    ContentSizeFitter() { NoteRoles(LayoutRoles::kContentSizeFitter); }
    enum class FitMode : int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode m);
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void OnEnable() override;

private:
    void SetFit(int axis, FitMode m);
    void Fit(int axis);
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
