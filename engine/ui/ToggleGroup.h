#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

// Makes its toggles mutually exclusive. With allowSwitchOff false the last toggle that is on cannot be
// turned off by clicking it.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }
    // Turns every toggle of the group off except `toggle`, reporting changes only when `notify`.
    void NotifyToggleOn(Toggle& toggle, bool notify);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    void OnDestroy() override;

private:
    friend class Toggle;
    void Add(Toggle& t);
    void Remove(Toggle& t);

    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
