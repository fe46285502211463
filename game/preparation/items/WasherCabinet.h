#pragma once
// The washing cabinet's pointer area: the door opens fully while the pointer is over it and closes when
// it leaves, dragging or not.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class WasherCabinet : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
public:
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
};

}  // namespace game
