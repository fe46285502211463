#pragma once

#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off widget (a settings switch, a shop tab). A click flips it; in a group, turning one on turns the
// others off, and a group that does not allow all off keeps its last one on. Its mark graphic shows while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    // Sets the value and reports a change to the listeners (and the group's other toggles report theirs).
    void SetIsOn(bool value) { Set(value, true); }
    // Sets the value silently; the group turns the others off silently too.
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ListenerList<bool>& onValueChanged() { return onValueChanged_; }

    ToggleGroup* group() const { return group_; }
    // Moves the toggle into a group (nullptr: none).
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& data) override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowMark();

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
    Handle<Graphic> graphic_;
    ListenerList<bool> onValueChanged_;
};

}  // namespace engine
