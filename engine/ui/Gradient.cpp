/*
 * Looks up a colour at a given time from two separate key lists, one for colour and one for alpha.
 * SetKeys clamps and sorts each list, and Sample relies on that order to find the two neighbouring
 * keys.
 */
#include "engine/ui/Gradient.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

// Blends between the two keys around t; `value` reads a key's value.
template <class Key, class T, class Value, class Blend>
T Sample(const std::vector<Key>& keys, float t, T fallback, Value value, Blend blend) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return value(keys.front());
    if (t >= keys.back().time) return value(keys.back());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& hi = keys[i];
        // The first key at or after t ends the span. With two middle keys at 0.5, t = 0.5 gives
        // the earlier one and anything just above blends from the later, which makes a hard step.
        if (t > hi.time) continue;
        const Key& lo = keys[i - 1];
        const float span = hi.time - lo.time;
        if (span <= 0) return value(hi);
        // Keys at 0.2 and 0.6 with t = 0.3 blend by 0.25.
        return blend(value(lo), value(hi), (t - lo.time) / span);
    }
    return value(keys.back());
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    for (auto& k : colorKeys) k.time = Mathf::Clamp01(k.time);
    for (auto& k : alphaKeys) k.time = Mathf::Clamp01(k.time);
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color c = Sample(
        colorKeys_, time, Color::white(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float t) { return Color::Lerp(a, b, t); });
    // Replaces whatever alpha the colour keys carried.
    c.a = Sample(
        alphaKeys_, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return Mathf::Lerp(a, b, t); });
    return c;
}

}  // namespace engine
