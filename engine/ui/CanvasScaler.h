#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class Canvas;

enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

// Decides its canvas's scale factor from the screen: a constant factor, or one that scales a reference
// resolution to the screen, matching the width (0), the height (1) or a blend between them (averaged in
// log space, so 0.5 on a screen twice as wide and equally high gives the square root of 2).
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r) { reference_ = r; }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m; }
    float scaleFactor() const { return constant_; }
    void SetScaleFactor(float f) { constant_ = f; }

    // The canvas scale for a screen of the given size.
    float ScaleFor(float screenWidth, float screenHeight) const;
    // The scale that fits `reference` to a screen of the given size, matching as `match` does.
    static float ScaleWithScreenSize(Vector2 reference, float match, float screenWidth, float screenHeight);

    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{1920, 1080};
    float match_ = 0.5f;
    float constant_ = 1;
    Canvas* canvas_ = nullptr;
};

}  // namespace engine
