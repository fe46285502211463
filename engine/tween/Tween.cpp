#include "engine/tween/Tween.h"

namespace engine {

Tween Tween::Create(int dims, TweenGetter getter, TweenSetter setter, const float* end, float duration) {
    TweenRunner* runner = TweenRunner::Current();
    if (!runner) return Tween();
    return Tween(
        runner->CreateValue(static_cast<uint8_t>(dims), std::move(getter), std::move(setter), end, duration));
}

Tween Tween::CreateShake(TweenGetter getter, TweenSetter setter, float duration,
                         const ShakeOptions& options) {
    TweenRunner* runner = TweenRunner::Current();
    if (!runner) return Tween();
    return Tween(runner->CreateShake(std::move(getter), std::move(setter), duration, options));
}

Tween Tween::TimeScaleOf(const TweenHandle& other, float end, float duration) {
    return To([other] { return other.TimeScale(); },
              [other](float scale) {
                  TweenRunner* runner = TweenRunner::Current();
                  if (TweenRecord* r = runner ? runner->Find(other.id()) : nullptr)
                      r->timeScale = scale > 0.0f ? scale : 0.0f;
              },
              end, duration);
}

}  // namespace engine
