#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A widget that reports clicks while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& onClick() { return onClick_; }
    void OnPointerClick(PointerEventData& data) override;

private:
    UiEvent<> onClick_;
};

}  // namespace engine
