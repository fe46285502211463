#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    if (mode_ == ScaleMode::ConstantPixelSize || reference_.x <= 0 || reference_.y <= 0 || screenWidth <= 0 ||
        screenHeight <= 0)
        return constant_ > 0 ? constant_ : 1;
    const float logW = std::log2(screenWidth / reference_.x);
    const float logH = std::log2(screenHeight / reference_.y);
    return std::exp2(logW + (logH - logW) * Mathf::Clamp01(match_));
}

void CanvasScaler::OnEnable() {
    canvas_ = gameObject().GetComponent<Canvas>();
    if (canvas_) {
        canvas_->scaler_ = this;
        canvas_->FitToScreen();
    }
}

void CanvasScaler::OnDisable() {
    if (canvas_ && canvas_->scaler_ == this) canvas_->scaler_ = nullptr;
    canvas_ = nullptr;
}

}  // namespace engine
