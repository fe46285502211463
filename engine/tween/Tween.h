#pragma once

#include <type_traits>
#include <utility>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenOwner.h"
#include "engine/tween/TweenValueTraits.h"

namespace engine {

// A handle to one value animation (or a shake, or a delayed call) in the current world's tween runner.
// A tween is created playing and starts at the next tween update, never inside the call that creates it;
// a tween paused right after creation waits for an explicit Play. Default ease OutQuad. Each is made with
// an owner (see TweenOwner) whose destruction kills it.
class Tween : public TweenControls<Tween> {
public:
    using TweenControls<Tween>::TweenControls;

    // Animates the value read by `getter` (when the tween starts) to `end` over `duration` seconds,
    // writing it through `setter` on every update. T is float or a type with TweenValueTraits.
    template <class T, class G, class S>
    static Tween To(TweenOwner owner, G getter, S setter, T end, float duration) {
        using Traits = TweenValueTraits<T>;
        float raw[4] = {};
        Traits::Write(end, raw);
        return Create(owner, Traits::kDims,
                      TweenGetter([g = std::move(getter)](float* out) mutable { Traits::Write(g(), out); }),
                      TweenSetter([s = std::move(setter)](const float* in) mutable { s(Traits::Read(in)); }),
                      raw, duration);
    }

    // A value with no property behind it, from `from` to `to`, handed to `onValue` on every update (a
    // timer, an angle that drives something else).
    template <class F>
    static Tween Float(TweenOwner owner, float from, float to, float duration, F onValue) {
        float end[1] = {to};
        Tween t = Create(owner, 1, TweenGetter([from](float* out) { out[0] = from; }),
                         TweenSetter([f = std::move(onValue)](const float* in) mutable { f(in[0]); }), end,
                         duration);
        return t;
    }

    // Shakes a two-component value (read when the shake starts) and brings it back exactly there.
    // T has two components (the engine's Vector2).
    template <class T, class G, class S>
    static Tween Shake(TweenOwner owner, G getter, S setter, float duration, const ShakeOptions& options) {
        using Traits = TweenValueTraits<T>;
        static_assert(Traits::kDims == 2, "a shake moves a two-component value");
        return CreateShake(
            owner, TweenGetter([g = std::move(getter)](float* out) mutable { Traits::Write(g(), out); }),
            TweenSetter([s = std::move(setter)](const float* in) mutable { s(Traits::Read(in)); }), duration,
            options);
    }

    // Animates another tween's own time scale to `end`.
    static Tween TimeScaleOf(TweenOwner owner, const TweenHandle& other, float end, float duration);

    // Starts from `value` instead of the value the getter reads when the tween starts.
    template <class T>
    Tween& From(T value) {
        if (TweenRecord* r = Record()) {
            TweenValueTraits<T>::Write(value, r->from);
            r->hasFrom = true;
        }
        return *this;
    }
    // The end value counts from the start value (end = start + given end).
    Tween& SetRelative(bool relative = true) {
        if (TweenRecord* r = Record()) r->relative = relative;
        return *this;
    }

private:
    static Tween Create(TweenOwner owner, int dims, TweenGetter getter, TweenSetter setter, const float* end,
                        float duration);
    static Tween CreateShake(TweenOwner owner, TweenGetter getter, TweenSetter setter, float duration,
                             const ShakeOptions& options);
};

}  // namespace engine
