#pragma once
// What the heating and the pouring gauge share: a reading clamped to 0..1, a green zone with a margin on
// both sides (inclusive), and fading the whole gauge in and out. Each gauge draws its reading its own way.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class Gauge : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.25f;

    float fillAmount = 0;
    engine::RectTransform* fillRegion = nullptr;
    engine::RectTransform* greenZone = nullptr;  // may be absent
    float greenZoneMin = 0.7f;
    float greenZoneMax = 0.8f;
    float marginOfError = 0.1f;

    void UpdateValue(float value);
    void Show();
    void Hide(bool isImmediate);
    bool IsInsideRange() const;
    bool IsBelowRange() const;
    bool IsOverRange() const;

protected:
    virtual engine::CanvasGroup* Group() const = 0;
    // Whether a new fade first stops one still running.
    virtual bool StopsRunningFade() const = 0;
    virtual void Redraw() = 0;
    void FadeTo(float alpha);

    engine::Tween fade_;
};

}  // namespace game
