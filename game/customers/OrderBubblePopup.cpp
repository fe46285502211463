/*
 * Opens and closes the enlarged order card by scaling the card and fading its canvas group.
 * Opening and closing stop the tweens still running on both, so a quick close and reopen does not
 * leave two of them pulling at one value. Input is switched at once and does not wait for the
 * animation. A missing card or group is skipped.
 */
#include "game/customers/OrderBubblePopup.h"

#include "engine/core/Object.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void OrderBubblePopup::Awake() {
    if (canvasGroup == nullptr) canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
}

void OrderBubblePopup::BlockInput(bool block) {
    if (canvasGroup == nullptr) return;
    // A closed popup is only transparent and still an active object; without this it would go on
    // catching presses meant for the screen beneath.
    canvasGroup->SetBlocksRaycasts(block);
    canvasGroup->SetInteractable(block);
}

void OrderBubblePopup::Show(const PickedDrinkRecipe& order) {
    // Fill does not touch icons the new order lacks, so those of the last order must go first.
    icons.Clear();
    icons.Fill(order);
    if (cardRectTransform != nullptr) {
        engine::Tweens::Kill(&cardRectTransform->gameObject());
        cardRectTransform->SetLocalScale({0, 0, 1});
        engine::DoScale(*cardRectTransform, 1, 0.3f).SetEase(engine::Ease::OutCubic);
    }
    if (canvasGroup != nullptr) {
        // The group has to sit on another object than the card, or this would stop the scale tween
        // started just above.
        engine::Tweens::Kill(&canvasGroup->gameObject());
        canvasGroup->SetAlpha(0);
        engine::DoFade(*canvasGroup, 1, 0.3f);
    }
    BlockInput(true);
}

void OrderBubblePopup::Hide() {
    if (cardRectTransform != nullptr) {
        engine::Tweens::Kill(&cardRectTransform->gameObject());
        engine::DoScale(*cardRectTransform, 0, 0.3f).SetEase(engine::Ease::OutCubic);
    }
    if (canvasGroup != nullptr) {
        engine::Tweens::Kill(&canvasGroup->gameObject());
        engine::DoFade(*canvasGroup, 0, 0.3f);
    }
    // Switched off before the fade ends, so a press during those 0.3 seconds already reaches what
    // lies below.
    BlockInput(false);
}

void OrderBubblePopup::HideImmediately() {
    if (cardRectTransform != nullptr) {
        engine::Tweens::Kill(&cardRectTransform->gameObject());
        cardRectTransform->SetLocalScale({0, 0, 1});
    }
    if (canvasGroup != nullptr) {
        engine::Tweens::Kill(&canvasGroup->gameObject());
        canvasGroup->SetAlpha(0);
    }
    BlockInput(false);
}

void OrderBubblePopup::OnPointerDown(engine::PointerEventData&) {
    Hide();
}

}  // namespace game
