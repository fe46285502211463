#pragma once
// One full-screen panel the screen manager shows: the panel of `screenId` (and of any alias pointing at
// it). Hidden panels stay active and are drawn fully transparent without catching the pointer. Owns
// nothing; its rectangle and canvas group are its own object's, wired by the scene builder or Reset.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "game/foundation/types/ScreenID.h"
#include "game/screens/ScreenTransition.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class AnimatedPanel : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.35f;
    static constexpr float kFadeSeconds = 0.4f;

    ScreenID screenId = ScreenID::Any;
    engine::RectTransform* rectTransform = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;

    // Takes the rectangle and canvas group of its own object (the group stays null when it has none).
    void Reset();

    // Opaque and catching the pointer.
    void ShowPanel();
    // Transparent and letting the pointer through; the panel stays active.
    void TurnOffScreen();
    engine::RectTransform* GetRectTransform() const { return rectTransform; }

    // Adds this panel's entrance to `sequence`, which is still being built: at the sequence's current end
    // (T1) the panel comes to the front and slides from the transition's start position to (0, 0), fading
    // in with FadeIn. Its start position, alpha and input blocking are set now. With no transition it is
    // put in place and made opaque now and only comes to the front at T1 (no slide). `previous` is unused.
    void TransitionIn(engine::Sequence& sequence, const ScreenTransition* transition,
                      AnimatedPanel* previous);

    // Where a panel of size `size` starts for `direction`; false (out untouched) for a value with no member.
    static bool StartPosition(TransitionDirection direction, engine::Vector2 size, engine::Vector2& out);
};

}  // namespace game
