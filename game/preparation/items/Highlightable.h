#pragma once
// A drop target's glow: an outline that fades in and a shine band that sweeps across it again and again
// while it is lit, and the authored conditions under which PreparationTable lights it for a dragged item.
// Each target works on its own copies of the table's two shared materials, made on first use (at start,
// or earlier when something lights a target whose city is still hidden), so no two targets share a look.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/day/IHighlightTarget.h"
#include "game/preparation/items/HighlightCondition.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace game {

class Highlightable : public engine::Component, public IHighlightTarget {
public:
    static constexpr const char* SHADER_PROPERTY_OUTLINE_ALPHA = "_OutlineAlpha";
    static constexpr const char* SHADER_PROPERTY_SHINE_LOCATION = "_ShineLocation";
    static constexpr float kShineHidden = 1.1f;

    std::vector<HighlightCondition> highlightConditions;
    float outlineAnimationDuration = 0.5f;
    float shineAnimationDuration = 1.0f;
    std::vector<engine::Image*> shineImages;
    engine::Image* outlineImage = nullptr;

    void Highlight() override;
    void UnHighlight();

    // The target's own materials (null before first use).
    engine::Material* highlightShineMaterial() const { return shine_.get(); }
    engine::Material* highlightOutlineMaterial() const { return outline_.get(); }
    float OutlineAlpha() const;
    float ShineLocation() const;
    // Highlight calls so far (the preparation screen's unlock highlight is checked by it).
    int highlightRequests = 0;

protected:
    void Start() override;

private:
    void EnsureMaterials();
    void SetOutlineAlpha(float value);
    void SetShineLocation(float value);
    void AddHighlightableToManager();

    std::shared_ptr<engine::Material> shine_;
    std::shared_ptr<engine::Material> outline_;
    engine::Sequence animationSequence;
    engine::Tween animationTween;
    bool registered_ = false;
};

}  // namespace game
