/*
 * Turns a screen size into a scale factor and attaches itself to the canvas on the same object
 * while enabled.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    // The logarithms need positive sizes, so anything else falls back to the constant factor.
    if (mode_ == ScaleMode::ConstantPixelSize || reference_.x <= 0 || reference_.y <= 0 || screenWidth <= 0 ||
        screenHeight <= 0)
        return constant_ > 0 ? constant_ : 1;
    return ScaleWithScreenSize(reference_, match_, screenWidth, screenHeight);
}

float CanvasScaler::ScaleWithScreenSize(Vector2 reference, float match, float screenWidth,
                                        float screenHeight) {
    const float logW = std::log2(screenWidth / reference.x);
    const float logH = std::log2(screenHeight / reference.y);
    // With reference 1920x1080, screen 3840x4320 and match 0.5, the logs are 1 and 2, and 2 to the
    // power 1.5 is about 2.83.
    return std::exp2(logW + (logH - logW) * Mathf::Clamp01(match));
}

void CanvasScaler::OnEnable() {
    canvas_ = gameObject().GetComponent<Canvas>();
    if (canvas_) {
        canvas_->scaler_ = this;
        // Refits at once instead of waiting for the next update.
        canvas_->FitToScreen();
    }
}

void CanvasScaler::OnDisable() {
    if (canvas_ && canvas_->scaler_ == this) canvas_->scaler_ = nullptr;
    canvas_ = nullptr;
}

}  // namespace engine
