#pragma once
// The vertical gauge of a heating reading (the kettle, the heating games): a filled image coloured by a
// gradient of the reading, a cap tinted alike, and the green-zone marker laid along the fill region.
#include "engine/ui/Gradient.h"
#include "game/preparation/pouring/Gauge.h"

namespace engine {
class Image;
}

namespace game {

class HeatingGauge : public Gauge {
public:
    HeatingGauge() { marginOfError = 0.1f; }

    engine::CanvasGroup* heatingGaugeCanvasGroup = nullptr;  // the gauge's own, taken at start when unset
    engine::Image* heatingGaugeFillImage = nullptr;
    engine::Image* heatingGaugeFillStartImage = nullptr;
    engine::Gradient heatingGaugeFillGradient;

    // Reading 0, redrawn.
    void Reset();

protected:
    void Start() override;
    engine::CanvasGroup* Group() const override { return heatingGaugeCanvasGroup; }
    bool StopsRunningFade() const override { return false; }
    void Redraw() override;
};

}  // namespace game
