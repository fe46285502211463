/*
 * Clamps each new reading and lets the derived gauge draw it, while fades act on whatever canvas
 * group that gauge supplies and do nothing without one.
 */
#include "game/preparation/pouring/Gauge.h"

#include "engine/core/Mathf.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void Gauge::UpdateValue(float value) {
    fillAmount = engine::Mathf::Clamp01(value);
    Redraw();
}

bool Gauge::IsInsideRange() const {
    // With the default zone of 0.7 to 0.8 and margin of 0.1, about 0.6 to 0.9 passes.
    return greenZoneMin - marginOfError <= fillAmount && fillAmount <= greenZoneMax + marginOfError;
}

bool Gauge::IsBelowRange() const {
    return fillAmount < greenZoneMin - marginOfError;
}

bool Gauge::IsOverRange() const {
    return fillAmount > greenZoneMax + marginOfError;
}

void Gauge::FadeTo(float alpha) {
    engine::CanvasGroup* group = Group();
    if (group == nullptr) return;
    if (StopsRunningFade()) fade_.Kill();
    fade_ = engine::DoFade(*group, alpha, kFadeSeconds);
}

void Gauge::Show() {
    FadeTo(1);
}

void Gauge::Hide(bool isImmediate) {
    if (!isImmediate) {
        FadeTo(0);
        return;
    }
    // A fade still running would overwrite the alpha set below.
    fade_.Kill();
    if (engine::CanvasGroup* group = Group()) group->SetAlpha(0);
}

}  // namespace game
