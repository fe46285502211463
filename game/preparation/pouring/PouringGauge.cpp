/*
 * Places the needle and the zone marker from the track's current width at each redraw, and skips
 * whichever part is not assigned.
 */
#include "game/preparation/pouring/PouringGauge.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void PouringGauge::Start() {
    if (canvasGroup == nullptr) canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(0);
    Redraw();
}

float PouringGauge::NeedleX(float reading) const {
    const float width = fillRegion != nullptr ? fillRegion->rect().width : 0;
    // On a track 232 wide with a gap of 16, reading 0 gives x = 16, reading 0.5 gives 116 and
    // reading 1 gives 216.
    return fillAmountGap + reading * (width - 2 * fillAmountGap);
}

void PouringGauge::Redraw() {
    if (needle != nullptr) needle->SetAnchoredPosition({NeedleX(fillAmount), needle->anchoredPosition().y});
    if (greenZone != nullptr && fillRegion != nullptr) {
        const engine::Rect track = fillRegion->rect();
        greenZone->SetAnchoredPosition({track.width * greenZoneMin, 0});
        greenZone->SetSizeDelta({track.width * (greenZoneMax - greenZoneMin), track.height});
    }
}

}  // namespace game
