/*
 * Turns the screen's aspect ratio into one edge inset and writes it to the rectangle's offsets.
 * Apply reads the current screen and skips work when nothing changed; OnResolution takes the
 * watcher's reported size and writes without that check. Both record the aspect and axis they
 * applied, which is what Apply compares against. The watcher subscription lasts from OnEnable to
 * OnDisable.
 */
#include "game/screens/AspectRatioEdgeFitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Screen.h"
#include "game/screens/ScreenResolutionWatcher.h"

namespace game {

// With the default breakpoints, 16:10 (1.6) lies between 4:3 (1.333, value 230) and 16:9 (1.778,
// value 300): t is 0.6 and the inset 230 + 70 * 0.6 = 272.
float AspectRatioEdgeFitter::EvaluateValue(float aspect) const {
    if (_breakpoints.empty()) return 0;
    // Sorting a copy lets the breakpoints be authored in any order and keeps this method const.
    std::vector<AspectBreakpoint> sorted = _breakpoints;
    std::stable_sort(sorted.begin(), sorted.end(), [](const AspectBreakpoint& a, const AspectBreakpoint& b) {
        return a.Aspect() < b.Aspect();
    });
    if (aspect <= sorted.front().Aspect()) return sorted.front().Value;
    if (aspect >= sorted.back().Aspect()) return sorted.back().Value;
    for (size_t i = 0; i + 1 < sorted.size(); ++i) {
        const AspectBreakpoint& lo = sorted[i];
        const AspectBreakpoint& hi = sorted[i + 1];
        if (lo.Aspect() > aspect || aspect > hi.Aspect()) continue;
        // Two breakpoints of equal shape would make the division below divide by zero.
        if (lo.Aspect() == hi.Aspect()) return lo.Value;
        const float t = engine::Mathf::Clamp01((aspect - lo.Aspect()) / (hi.Aspect() - lo.Aspect()));
        return lo.Value + (hi.Value - lo.Value) * t;
    }
    return sorted.back().Value;
}

// offsetMax grows outward from the upper right, so insets on Right and Top are negated: 300 on Top
// sets max.y to -300. The other three edges keep their values.
void AspectRatioEdgeFitter::ApplyEdgeValue(engine::RectTransform& rect, EdgeAxis axis, float value) {
    engine::Vector2 min = rect.offsetMin();
    engine::Vector2 max = rect.offsetMax();
    switch (axis) {
        case EdgeAxis::Left:
            min.x = value;
            break;
        case EdgeAxis::Right:
            max.x = -value;
            break;
        case EdgeAxis::Top:
            max.y = -value;
            break;
        case EdgeAxis::Bottom:
            min.y = value;
            break;
    }
    rect.SetOffsetMin(min);
    rect.SetOffsetMax(max);
}

void AspectRatioEdgeFitter::Awake() {
    if (_rectTransform == nullptr) _rectTransform = &transform();
}

void AspectRatioEdgeFitter::OnEnable() {
    // The flag keeps a repeated enable from adding a second listener, whose id would overwrite the
    // first and leave that one impossible to remove.
    if (!subscribed_) {
        subscription_ = ScreenResolutionWatcher::OnResolutionChanged().AddListener(
            [this](engine::Vector2 size) { OnResolution(size.x, size.y); }, this);
        subscribed_ = true;
    }
    // Catches up with a resolution change that happened while the component was disabled.
    Apply();
}

void AspectRatioEdgeFitter::OnDisable() {
    if (!subscribed_) return;
    ScreenResolutionWatcher::OnResolutionChanged().RemoveListener(subscription_);
    subscribed_ = false;
}

void AspectRatioEdgeFitter::OnRectTransformDimensionsChange() {
    if (isActiveAndEnabled()) Apply();
}

void AspectRatioEdgeFitter::Apply() {
    if (_rectTransform == nullptr || _breakpoints.empty()) return;
    const float height = static_cast<float>(engine::Screen::height());
    const float aspect = height > 0 ? static_cast<float>(engine::Screen::width()) / height : 0.0f;
    if (aspect <= 0) return;
    // The tolerance is a millionth of the aspect. The initial -1 matches no real aspect, so the
    // first call goes through. Edited breakpoints alone do not count as a change here.
    const bool same = std::fabs(aspect - _lastAppliedAspect) <= 1e-6f * std::max(std::fabs(aspect), 1e-6f);
    if (same && _axis == _lastAppliedAxis) return;
    ApplyEdgeValue(*_rectTransform, _axis, EvaluateValue(aspect));
    _lastAppliedAspect = aspect;
    _lastAppliedAxis = _axis;
}

void AspectRatioEdgeFitter::OnResolution(float width, float height) {
    if (_rectTransform == nullptr || _breakpoints.empty() || height <= 0) return;
    const float aspect = width / height;
    ApplyEdgeValue(*_rectTransform, _axis, EvaluateValue(aspect));
    _lastAppliedAspect = aspect;
    _lastAppliedAxis = _axis;
}

}  // namespace game
