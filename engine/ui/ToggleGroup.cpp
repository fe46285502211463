/*
 * Keeps the list of toggles that exclude one another and switches the others off when one goes on.
 * A toggle sets its own state before calling NotifyToggleOn, so the group still has one on and
 * lets the others go off.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Add(Toggle& t) {
    for (Toggle* x : toggles_)
        if (x == &t) return;
    toggles_.push_back(&t);
}

void ToggleGroup::Remove(Toggle& t) {
    std::erase(toggles_, &t);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Indexed because listeners run inside the loop and may change the list, which would
    // invalidate iterators.
    for (size_t i = 0; i < toggles_.size(); ++i) {
        Toggle* other = toggles_[i];
        if (other == &toggle) continue;
        if (notify)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return true;
    return false;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool oldAllow = allowSwitchOff_;
    // Otherwise the last toggle on would switch itself back on.
    allowSwitchOff_ = true;
    for (size_t i = 0; i < toggles_.size(); ++i) {
        if (notify)
            toggles_[i]->SetIsOn(false);
        else
            toggles_[i]->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = oldAllow;
}

void ToggleGroup::OnDestroy() {
    // Cleared so that no toggle later calls a destroyed group.
    for (Toggle* t : toggles_) t->group_ = nullptr;
    toggles_.clear();
}

}  // namespace engine
