#pragma once

#include "engine/core/ListenerList.h"
#include "engine/ui/RectRef.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, set by pressing or dragging along its track from left to right.
// It stretches its fill rect up to the value and places its handle there.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    float value() const { return value_; }
    // Clamps (and rounds, with whole numbers) and reports a change.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    ListenerList<float>& onValueChanged() { return onValueChanged_; }

    RectTransform* fillRect() const { return fill_.get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_.get(); }
    void SetHandleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& data);

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    RectRef fill_;
    RectRef handle_;
    ListenerList<float> onValueChanged_;
};

}  // namespace engine
