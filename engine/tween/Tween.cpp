/*
 * Creates value and shake tweens in the current runner and binds each to its owner's object id,
 * through which the runner can later kill or silence it. With no current runner the factories
 * return an inert handle.
 */
#include "engine/tween/Tween.h"

namespace engine {

Tween Tween::Create(TweenOwner owner, int dims, TweenGetter getter, TweenSetter setter, const float* end,
                    float duration) {
    TweenRunner* runner = TweenRunner::Current();
    if (!runner) return Tween();
    const TweenId id =
        runner->CreateValue(static_cast<uint8_t>(dims), std::move(getter), std::move(setter), end, duration);
    runner->SetTarget(id, owner.objectId());
    return Tween(id);
}

Tween Tween::CreateShake(TweenOwner owner, TweenGetter getter, TweenSetter setter, float duration,
                         const ShakeOptions& options) {
    TweenRunner* runner = TweenRunner::Current();
    if (!runner) return Tween();
    const TweenId id = runner->CreateShake(std::move(getter), std::move(setter), duration, options);
    runner->SetTarget(id, owner.objectId());
    return Tween(id);
}

Tween Tween::TimeScaleOf(TweenOwner owner, const TweenHandle& other, float end, float duration) {
    // Both lambdas hold a copy of the handle and look the other tween up at each call, so if it
    // dies first the read gives 1 and the write does nothing.
    return To(
        owner, [other] { return other.TimeScale(); },
        [other](float scale) {
            TweenRunner* runner = TweenRunner::Current();
            if (TweenRecord* r = runner ? runner->Find(other.id()) : nullptr)
                r->timeScale = scale > 0.0f ? scale : 0.0f;
        },
        end, duration);
}

}  // namespace engine
