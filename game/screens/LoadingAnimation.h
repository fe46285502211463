#pragma once
// Pans a raw image's texture round an endless circle: the slow drift of a loading backdrop. It owns the
// looping animation, which ends with the object.
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/tween/Tween.h"

namespace engine {
class RawImage;
}

namespace game {

class LoadingAnimation : public engine::Component {
public:
    engine::RawImage* rawImage = nullptr;  // the object's own, taken at start
    float uvRadius = 1;                    // in texture units
    float duration = 20;                   // seconds per turn
    engine::Tween loadingAnimationTween;

    // The texture rectangle at an angle round the centre.
    static engine::Rect RectAt(engine::Rect centre, float radius, float angle);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
