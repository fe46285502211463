/*
 * Drives a raw image's UV rectangle with one endlessly repeating tween over the angle, created at
 * start and killed on destruction.
 */
#include "game/screens/LoadingAnimation.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RawImage.h"

namespace game {

engine::Rect LoadingAnimation::RectAt(engine::Rect centre, float radius, float angle) {
    // Only the origin moves; width and height stay. With radius 1, angle 0 puts the rectangle one
    // unit right of the centre, not on it.
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), centre.width,
            centre.height};
}

void LoadingAnimation::Start() {
    rawImage = gameObject().GetComponent<engine::RawImage>();
    if (rawImage == nullptr) return;
    const engine::Rect centre = rawImage->uvRect();
    // The tween captures copies, so changing the radius later does not affect the running loop.
    engine::RawImage* image = rawImage;
    const float radius = uvRadius;
    // Zero and a full turn (2π) give the same point, so restarting shows no jump, and linear
    // easing keeps the speed even across the seam.
    loadingAnimationTween = engine::Tween::Float(*this, 0, 6.2831855f, duration,
                                                 [image, centre, radius](float angle) {
                                                     image->SetUvRect(RectAt(centre, radius, angle));
                                                 })
                                .SetEase(engine::Ease::Linear)
                                .SetLoops(-1, engine::LoopType::Restart);
}

void LoadingAnimation::OnDestroy() {
    loadingAnimationTween.Kill();
}

}  // namespace game
