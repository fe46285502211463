/*
 * Builds ready-made tweens for a RectTransform out of a getter and a setter lambda, handed to
 * Tween::To or, for shakes, to Tween::Shake. The game object goes along as the target, which ties
 * the tween's life to the object whose transform the lambdas point at. Single-axis versions tween
 * one float and merge it into the current vector on each write, while the uniform overloads only
 * widen their argument and forward.
 */
#include "engine/tween/TweenShortcuts.h"

#include <cmath>

#include "engine/core/Object.h"

namespace engine {

const char* EnumMemberName(RotateMode value) {
    switch (value) {
        case RotateMode::Shortest:
            return "Shortest";
        case RotateMode::WholeWay:
            return "WholeWay";
    }
    // Reached for a number cast to RotateMode that matches no enumerator, so callers must be ready
    // for a null name.
    return nullptr;
}

Tween DoAnchorPos(RectTransform& rect, Vector2 end, float duration) {
    // The lambdas outlive this call, so they hold a copied pointer; the transform must stay at
    // this address while the tween can still run.
    RectTransform* r = &rect;
    return Tween::To(
        rect.gameObject(), [r] { return r->anchoredPosition(); },
        [r](Vector2 v) { r->SetAnchoredPosition(v); }, end, duration);
}

Tween DoAnchorPosX(RectTransform& rect, float x, float duration) {
    RectTransform* r = &rect;
    return Tween::To(
        rect.gameObject(), [r] { return r->anchoredPosition().x; },
        [r](float v) {
            // y is read afresh at each write, not captured once, so a DoAnchorPosY tween running
            // on the same rect keeps its progress.
            r->SetAnchoredPosition({v, r->anchoredPosition().y});
        },
        x, duration);
}

Tween DoAnchorPosY(RectTransform& rect, float y, float duration) {
    RectTransform* r = &rect;
    return Tween::To(
        rect.gameObject(), [r] { return r->anchoredPosition().y; },
        [r](float v) {
            r->SetAnchoredPosition({r->anchoredPosition().x, v});
        },
        y, duration);
}

Tween DoLocalMove(RectTransform& rect, Vector3 end, float duration) {
    RectTransform* r = &rect;
    return Tween::To(
        rect.gameObject(), [r] { return r->localPosition(); }, [r](Vector3 v) { r->SetLocalPosition(v); },
        end, duration);
}

Tween DoScale(RectTransform& rect, Vector3 end, float duration) {
    RectTransform* r = &rect;
    return Tween::To(
        rect.gameObject(), [r] { return r->localScale(); }, [r](Vector3 v) { r->SetLocalScale(v); }, end,
        duration);
}

Tween DoScale(RectTransform& rect, float uniform, float duration) {
    // The explicit Vector3 picks the other overload; passing the float on would make this function
    // call itself.
    return DoScale(rect, Vector3{uniform, uniform, uniform}, duration);
}

Tween DoScaleX(RectTransform& rect, float x, float duration) {
    RectTransform* r = &rect;
    return Tween::To(
        rect.gameObject(), [r] { return r->localScale().x; },
        [r](float v) {
            // Start from the scale as it is now, so that y and z changes made by other tweens
            // survive this write.
            Vector3 s = r->localScale();
            s.x = v;
            r->SetLocalScale(s);
        },
        x, duration);
}

Tween DoScaleY(RectTransform& rect, float y, float duration) {
    RectTransform* r = &rect;
    return Tween::To(
        rect.gameObject(), [r] { return r->localScale().y; },
        [r](float v) {
            Vector3 s = r->localScale();
            s.y = v;
            r->SetLocalScale(s);
        },
        y, duration);
}

Tween DoLocalRotateZ(RectTransform& rect, float degrees, float duration, RotateMode mode) {
    RectTransform* r = &rect;
    if (mode == RotateMode::WholeWay) {
        // Angles are used unreduced: from 350 to 10 this turns back through 340 degrees.
        return Tween::To(
            rect.gameObject(), [r] { return r->localRotationZ(); }, [r](float v) { r->SetLocalRotationZ(v); },
            degrees, duration);
    }
    // The short way: start from the turn of the current angle that lies within half a turn of the end.
    return Tween::To(
        rect.gameObject(),
        [r, degrees] {
            // std::remainder gives an offset from -180 to 180. With 350 now and an end of 10, 340
            // becomes -20, so the tween runs from -10 to 10. An end a whole number of turns away
            // gives offset 0 and no motion.
            const float offset = std::remainder(r->localRotationZ() - degrees, 360.0f);
            return degrees + offset;
        },
        [r](float v) { r->SetLocalRotationZ(v); }, degrees, duration);
}

Tween DoSizeDelta(RectTransform& rect, Vector2 end, float duration) {
    RectTransform* r = &rect;
    return Tween::To(
        rect.gameObject(), [r] { return r->sizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, end,
        duration);
}

Tween DoShakeAnchorPos(RectTransform& rect, float duration, Vector2 strength, int vibrato, float randomness,
                       bool snapping, bool fadeOut, bool fullRandom) {
    RectTransform* r = &rect;
    // Filled by position, so the order must match ShakeOptions; swapped bools would still compile.
    ShakeOptions options{strength.x, strength.y, vibrato, randomness, snapping, fadeOut, fullRandom};
    return Tween::Shake<Vector2>(
        rect.gameObject(), [r] { return r->anchoredPosition(); },
        [r](Vector2 v) { r->SetAnchoredPosition(v); }, duration, options);
}

Tween DoShakeAnchorPos(RectTransform& rect, float duration, float strength, int vibrato, float randomness,
                       bool snapping, bool fadeOut, bool fullRandom) {
    return DoShakeAnchorPos(rect, duration, Vector2{strength, strength}, vibrato, randomness, snapping,
                            fadeOut, fullRandom);
}

}  // namespace engine
