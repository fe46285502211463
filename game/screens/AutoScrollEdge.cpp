/*
 * Pointer events set a hover flag, and each frame's Update moves the scroll view while it is set.
 */
#include "game/screens/AutoScrollEdge.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void AutoScrollEdge::OnPointerEnter(engine::PointerEventData& data) {
    // Only a drag already under way on entry counts; plain hovering does not scroll.
    hovering = data.dragging;
}

void AutoScrollEdge::OnPointerExit(engine::PointerEventData&) {
    hovering = false;
}

void AutoScrollEdge::Update() {
    Step(engine::Time::deltaTime());
}

void AutoScrollEdge::Step(float deltaSeconds) {
    if (!hovering || scrollRect == nullptr) return;
    // At speed 0.5, a 0.02 s frame moves the view by 0.01 of its range.
    const float step =
        scrollSpeed * deltaSeconds * (scrollDirection == ScrollDirection::Right ? 1.0f : -1.0f);
    scrollRect->SetHorizontalNormalizedPosition(
        engine::Mathf::Clamp01(scrollRect->horizontalNormalizedPosition() + step));
}

}  // namespace game
