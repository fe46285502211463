/*
 * Turns presses, drags and direct assignments into a clamped, optionally rounded value and shows
 * it through the anchors of the fill and handle rects. Pointer input becomes a fraction of the
 * track, then a value in the range, and ends in Set, which stores it, moves the visuals and then
 * notifies listeners.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    return Mathf::InverseLerp(min_, max_, value_);
}
void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::Lerp(min_, max_, t));
}

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

// The bounds are sorted first, so a range given as 10 to 0 still clamps to 0..10. The value is
// stored and drawn before listeners run, so one that reads value() sees the new number; an
// unchanged value redraws but reports nothing.
void Slider::Set(float v, bool notify) {
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) v = std::nearbyint(v);
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fill_.get()) {
        fill->SetAnchorMin({0, fill->anchorMin().y});
        fill->SetAnchorMax({t, fill->anchorMax().y});
    }
    if (RectTransform* handle = handle_.get()) {
        handle->SetAnchorMin({t, handle->anchorMin().y});
        handle->SetAnchorMax({t, handle->anchorMax().y});
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    // The track is the area the handle or the fill moves in (their parent), else the slider itself.
    const RectTransform* track = &transform();
    RectTransform* handle = handle_.get();
    RectTransform* fill = fill_.get();
    if (handle && handle->parent()) {
        track = handle->parent();
    } else if (fill && fill->parent()) {
        track = fill->parent();
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, data.position, local)) return;
    const Rect r = track->rect();
    // On a track from -100 to 100, local.x 50 gives 0.75, which is 7.5 in a 0..10 range and 8 with
    // whole numbers.
    SetNormalizedValue(Mathf::InverseLerp(r.xMin(), r.xMax(), local.x));
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data);
}

}  // namespace engine
