/*
 * Drives a target's glow by tweening one float on each of two materials that belong to this target
 * alone. The materials are also the only record of the current glow: each tween reads its value
 * back from them, so a change of direction midway carries on from what is on screen. Highlight and
 * UnHighlight first make sure the materials exist, then kill the running tweens before starting
 * their own.
 */
#include "game/preparation/items/Highlightable.h"

#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "game/preparation/items/PreparationTable.h"

namespace game {

namespace {

// Without a table or an authored material it builds a plain one, so the result is never null.
std::shared_ptr<engine::Material> CopyOf(const std::shared_ptr<engine::Material>& shared) {
    return std::make_shared<engine::Material>(shared ? *shared : engine::Material("Highlight"));
}

}  // namespace

void Highlightable::Start() {
    EnsureMaterials();
    AddHighlightableToManager();
}

void Highlightable::EnsureMaterials() {
    // Testing shine_ covers both materials, because outline_ is assigned before it.
    if (shine_) return;
    PreparationTable* table = PreparationTable::Instance();
    outline_ = CopyOf(table ? table->materialOutlineGlobal : nullptr);
    shine_ = CopyOf(table ? table->materialShineGlobal : nullptr);
    if (outlineImage != nullptr) outlineImage->SetSharedMaterial(outline_);
    for (engine::Image* image : shineImages) {
        if (image != nullptr) image->SetSharedMaterial(shine_);
    }
    // Both effects start hidden, whatever values came over with the copy.
    outline_->SetFloat(SHADER_PROPERTY_OUTLINE_ALPHA, 0);
    shine_->SetFloat(SHADER_PROPERTY_SHINE_LOCATION, kShineHidden);
}

void Highlightable::AddHighlightableToManager() {
    if (registered_) return;
    if (PreparationTable* table = PreparationTable::Instance()) {
        table->highlightables.emplace_back(this);
        registered_ = true;
    }
}

float Highlightable::OutlineAlpha() const {
    return outline_ ? outline_->GetFloat(SHADER_PROPERTY_OUTLINE_ALPHA) : 0.0f;
}

float Highlightable::ShineLocation() const {
    return shine_ ? shine_->GetFloat(SHADER_PROPERTY_SHINE_LOCATION, kShineHidden) : kShineHidden;
}

void Highlightable::SetOutlineAlpha(float value) {
    outline_->SetFloat(SHADER_PROPERTY_OUTLINE_ALPHA, value);
}

void Highlightable::SetShineLocation(float value) {
    shine_->SetFloat(SHADER_PROPERTY_SHINE_LOCATION, value);
}

void Highlightable::Highlight() {
    EnsureMaterials();
    ++highlightRequests;
    if (outlineImage != nullptr) {
        // Two live fades would write the same alpha, so the old one goes first. The new one takes
        // its full duration from any starting alpha, 0.4 as well as 0.
        animationTween.Kill();
        animationTween = engine::Tween::To(
                             *this, [this] { return OutlineAlpha(); },
                             [this](float v) { SetOutlineAlpha(v); }, 1.0f, outlineAnimationDuration)
                             .SetEase(engine::Ease::InOutCubic);
    }
    SetShineLocation(0);
    animationSequence.Kill();
    animationSequence = engine::Sequence::Create(*this);
    // With the default duration the band runs from 0 to 1.1 in one second, then jumps back to 0.
    // The -1 repeats this without end, so only a kill stops it.
    animationSequence
        .Append(engine::Tween::To(
                    *this, [this] { return ShineLocation(); }, [this](float v) { SetShineLocation(v); },
                    kShineHidden, shineAnimationDuration)
                    .From(0.0f)
                    .SetEase(engine::Ease::InOutCubic))
        .SetLoops(-1, engine::LoopType::Restart);
}

void Highlightable::UnHighlight() {
    EnsureMaterials();
    if (outlineImage != nullptr) {
        animationTween.Kill();
        animationTween = engine::Tween::To(
                             *this, [this] { return OutlineAlpha(); },
                             [this](float v) { SetOutlineAlpha(v); }, 0.0f, outlineAnimationDuration * 0.5f)
                             .SetEase(engine::Ease::InOutCubic);
    }
    // Ends the endless loop; a single pass then carries the band from where it stands to 1.1 in
    // half the time.
    animationSequence.Kill();
    animationSequence = engine::Sequence::Create(*this);
    animationSequence.Append(engine::Tween::To(
                                 *this, [this] { return ShineLocation(); },
                                 [this](float v) { SetShineLocation(v); }, kShineHidden,
                                 shineAnimationDuration * 0.5f)
                                 .SetEase(engine::Ease::InOutCubic));
}

}  // namespace game
