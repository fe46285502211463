#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == group_) return;
    if (group_) group_->Remove(*this);
    group_ = group;
    if (group_) {
        group_->Add(*this);
        // Joining a group that already has a toggle on keeps only one on.
        if (isOn_) group_->NotifyToggleOn(*this, false);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowMark();
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    isOn_ = value;
    if (group_) {
        if (isOn_ || (!group_->AnyTogglesOn() && !group_->allowSwitchOff())) {
            isOn_ = true;
            group_->NotifyToggleOn(*this, notify);
        }
    }
    ShowMark();
    // A group that refused to let the last toggle go off leaves nothing changed to report.
    if (notify && isOn_ == value) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowMark() {
    if (!graphic_) return;
    Color t = graphic_->tint();
    t.a = isOn_ ? 1.0f : 0.0f;
    graphic_->SetTint(t);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (group_) group_->Remove(*this);
    group_ = nullptr;
}

}  // namespace engine
