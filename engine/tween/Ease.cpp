/*
 * Turns linear progress into eased progress. EaseValue pins both ends, adjusts the parameters and
 * then picks a curve; several families are written once as an "in" curve, from which Out and InOut
 * derive the other forms. Bounce starts from its out form instead and mirrors that. EnumMemberName
 * is generated from the header's member list, so a new member gets its name by itself but needs
 * its own case in EaseValue.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

const char* EnumMemberName(Ease value) {
    switch (value) {
// The name becomes a string literal, so the returned pointer stays valid for the whole program.
#define ZV_EASE_NAME(name, number) \
    case Ease::name:               \
        return #name;
        ZV_EASE_MEMBERS(ZV_EASE_NAME)
#undef ZV_EASE_NAME
    }
    return nullptr;
}

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float OutBounce(float t) {
    // Four parabolic arcs, each lower than the one before, that together reach 1 at t = 1.
    constexpr float n = 7.5625f;
    // n is d squared, so the first arc reaches 1 at t = 1/d. The second is centred on 1.5/d and
    // spans 0.5/d each way: its edges give 0.25 + 0.75 = 1, so the arcs meet without a jump.
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic in: a sine wave growing exponentially towards the end; the amplitude a >= 1 raises its peaks.
float InElastic(float t, float a, float p) {
    // At t = 0 the formula could leave a residue of up to a/1024, so the ends are returned
    // directly.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    // The phase shift that lands the curve on 1: at u = 0 the sine is -1/a, which the factor -a
    // turns into 1. asin is defined here only because a >= 1.
    const float s = p / (2.0f * kPi) * std::asin(1.0f / a);
    const float u = t - 1.0f;
    return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * kPi) / p));
}

// Mirrors an "in" curve to build the "out" and "in-out" forms.
template <class In>
float Out(In in, float t) {
    return 1.0f - in(1.0f - t);
}
template <class In>
float InOut(In in, float t) {
    // Each half runs the curve at double speed and half height, the second one mirrored. For x
    // squared, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = overshoot;
    const float a = overshoot < 1.0f ? 1.0f : overshoot;
    const float p = period > 0.0f ? period : kDefaultElasticPeriod;
    auto sine = [](float x) { return 1.0f - std::cos(x * kPi * 0.5f); };
    auto power = [](int n) { return [n](float x) { return std::pow(x, static_cast<float>(n)); }; };
    auto expo = [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); };
    auto circ = [](float x) { return 1.0f - std::sqrt(1.0f - x * x); };
    // Stays below 0 until x = s / (s + 1), about 0.63 for the default overshoot.
    auto back = [s](float x) { return x * x * ((s + 1.0f) * x - s); };
    auto elastic = [a, p](float x) { return InElastic(x, a, p); };
    auto bounce = [](float x) { return 1.0f - OutBounce(1.0f - x); };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return sine(t);
        case Ease::OutSine:
            return Out(sine, t);
        case Ease::InOutSine:
            return InOut(sine, t);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return InOut(power(2), t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return Out(power(3), t);
        case Ease::InOutCubic:
            return InOut(power(3), t);
        case Ease::InQuart:
            return power(4)(t);
        case Ease::OutQuart:
            return Out(power(4), t);
        case Ease::InOutQuart:
            return InOut(power(4), t);
        case Ease::InQuint:
            return power(5)(t);
        case Ease::OutQuint:
            return Out(power(5), t);
        case Ease::InOutQuint:
            return InOut(power(5), t);
        case Ease::InExpo:
            return expo(t);
        case Ease::OutExpo:
            return Out(expo, t);
        case Ease::InOutExpo:
            return InOut(expo, t);
        case Ease::InCirc:
            return circ(t);
        case Ease::OutCirc:
            return Out(circ, t);
        case Ease::InOutCirc:
            return InOut(circ, t);
        case Ease::InElastic:
            return elastic(t);
        case Ease::OutElastic:
            return Out(elastic, t);
        case Ease::InOutElastic:
            return InOut(elastic, t);
        case Ease::InBack:
            return back(t);
        case Ease::OutBack:
            return Out(back, t);
        case Ease::InOutBack:
            return InOut(back, t);
        case Ease::InBounce:
            return bounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(bounce, t);
    }
    // A value that names no member plays as linear.
    return t;
}

}  // namespace engine
