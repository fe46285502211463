#pragma once
// An edge zone of a horizontal scroll view: while something is dragged over it, the view scrolls towards
// that edge (a card dragged to the border of a long row brings the rest of the row in).
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class ScrollRect;
}

namespace game {

class AutoScrollEdge : public engine::Component,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler {
public:
    enum class ScrollDirection : int32_t { Left = 0, Right = 1 };

    ScrollDirection scrollDirection = ScrollDirection::Right;
    engine::ScrollRect* scrollRect = nullptr;
    float scrollSpeed = 0.5f;  // normalised position per second
    bool hovering = false;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    // One frame of scrolling while hovered.
    void Step(float deltaSeconds);

protected:
    void Update() override;
};

}  // namespace game
