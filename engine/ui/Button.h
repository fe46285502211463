#pragma once

#include "engine/core/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A widget that reports clicks while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    ListenerList<>& onClick() { return onClick_; }
    void OnPointerClick(PointerEventData& data) override;

private:
    ListenerList<> onClick_;
};

}  // namespace engine
