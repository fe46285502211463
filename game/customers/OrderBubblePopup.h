#pragma once
// The enlarged, read-only view of one order that a click on an order card opens over the customer
// screen (a plain and a VIP one). Any press on it closes it.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "game/customers/OrderIcons.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class PickedDrinkRecipe;

class OrderBubblePopup : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::CanvasGroup* canvasGroup = nullptr;  // taken from its own object when not set
    engine::RectTransform* cardRectTransform = nullptr;
    OrderIcons icons;

    // Fills the card with the order, scales and fades it in, and takes input.
    void Show(const PickedDrinkRecipe& order);
    // Scales and fades it out; input passes through again.
    void Hide();
    // Gone at once (a day's reset).
    void HideImmediately();
    void OnPointerDown(engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void BlockInput(bool block);
};

}  // namespace game
