/*
 * Turns the reading into a fill length and a colour, and lays the zone marker out anew from the
 * fill region's current size at each redraw.
 */
#include "game/preparation/pouring/HeatingGauge.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

void HeatingGauge::Start() {
    if (heatingGaugeCanvasGroup == nullptr)
        heatingGaugeCanvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    UpdateValue(0);
}

void HeatingGauge::Reset() {
    UpdateValue(0);
}

void HeatingGauge::Redraw() {
    const engine::Color color = heatingGaugeFillGradient.Evaluate(fillAmount);
    if (heatingGaugeFillImage != nullptr) {
        heatingGaugeFillImage->SetFillAmount(fillAmount);
        heatingGaugeFillImage->SetColor(color);
    }
    if (heatingGaugeFillStartImage != nullptr) heatingGaugeFillStartImage->SetColor(color);
    if (greenZone != nullptr && fillRegion != nullptr) {
        const engine::Rect region = fillRegion->rect();
        // In a region 200 high, a zone of 0.7 to 0.8 puts the marker at 140 with a height of 20;
        // the margin is not drawn.
        greenZone->SetAnchoredPosition({0, region.height * greenZoneMin});
        greenZone->SetSizeDelta({region.width, region.height * (greenZoneMax - greenZoneMin)});
    }
}

}  // namespace game
