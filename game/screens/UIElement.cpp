/*
 * Keeps a HUD element's position pair, picks its replacement from the per-screen table and
 * switches its visibility. Changing the pair moves nothing by itself: the caller compares first,
 * then updates the pair and places or tweens the rectangle.
 */
#include "game/screens/UIElement.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Text.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void UIElement::Reset() {
    rectTransform = &transform();
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
}

void UIElement::Setup() {
    if (state != UIElementState::Hidden) return;
    // Uses the authored pair; the per-screen table is not consulted here.
    if (rectTransform) rectTransform->SetAnchoredPosition(HiddenAnchorPosition());
    SetShown(false);
}

const UIPosition* UIElement::FindPosition(ScreenID id) const {
    const UIPosition* fallback = nullptr;
    for (const UIPosition& p : uIPositions) {
        // An exact match wins even when an Any entry stands earlier in the table, so the loop runs
        // on after noting a fallback.
        if (p.screenID == id) return &p;
        if (!fallback && p.screenID == ScreenID::Any) fallback = &p;
    }
    return fallback;
}

bool UIElement::DoesPositionChangeInScreen(ScreenID id, float epsilon) const {
    // This only answers whether the element moves; a single entry is still applied by
    // UpdateAnchoredPositionAndOffset.
    if (uIPositions.size() < 2) return false;
    const UIPosition* entry = FindPosition(id);
    if (!entry) {
        engine::Log::Warning("UIElement " + gameObject().name() + " has no position for screen " +
                             engine::Fmt::Enum(id) + " and no Any entry; it does not move");
        return false;
    }
    const float visible = (entry->visibleAnchorPosition - visibleAnchorPosition).sqrMagnitude();
    const float offset =
        (entry->invisibleAnchorPositionOffset - invisibleAnchorPositionOffset).sqrMagnitude();
    // Both sides are squared, which saves the root: with epsilon 0.001, a shift of (3, 4) compares
    // 25 with 0.000001.
    return std::max(visible, offset) > epsilon * epsilon;
}

void UIElement::UpdateAnchoredPositionAndOffset(ScreenID id) {
    const UIPosition* entry = FindPosition(id);
    if (!entry) {
        engine::Log::Warning(kNoPositionWarning);
        return;
    }
    visibleAnchorPosition = entry->visibleAnchorPosition;
    invisibleAnchorPositionOffset = entry->invisibleAnchorPositionOffset;
}

bool UIElement::IsVisibleIn(ScreenID id) const {
    return std::find(visibleInScreen.begin(), visibleInScreen.end(), id) != visibleInScreen.end();
}

void UIElement::SetShown(bool shown) {
    // Without a canvas group the element is still moved, but neither its alpha nor its pointer
    // blocking changes.
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
    canvasGroup->SetBlocksRaycasts(shown);
}

}  // namespace game
