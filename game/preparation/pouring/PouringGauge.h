#pragma once
// The horizontal gauge of a cup's fill: a needle travelling along the track inside a gap at both ends,
// over the green-zone marker laid across the full track width. It starts invisible.
#include "game/preparation/pouring/Gauge.h"

namespace game {

class PouringGauge : public Gauge {
public:
    PouringGauge() { marginOfError = 0.05f; }

    engine::RectTransform* needle = nullptr;
    float fillAmountGap = 16;                    // pixels
    engine::CanvasGroup* canvasGroup = nullptr;  // the gauge's own, taken at start when unset

    // The needle's x for a reading on the current track.
    float NeedleX(float reading) const;

protected:
    void Start() override;
    engine::CanvasGroup* Group() const override { return canvasGroup; }
    bool StopsRunningFade() const override { return true; }
    void Redraw() override;
};

}  // namespace game
