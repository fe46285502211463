/*
 * Shows, hides and brings in a full-screen panel through its canvas group's alpha and raycast
 * blocking, without deactivating the object. TransitionIn mixes two moments: starting values are
 * written at once, while the slide, the fade and the move to the front are queued on the caller's
 * sequence. A missing rectangle or canvas group just drops its share of the effect.
 */
#include "game/screens/AnimatedPanel.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void AnimatedPanel::Reset() {
    rectTransform = &transform();
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
}

void AnimatedPanel::ShowPanel() {
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(1.0f);
    canvasGroup->SetBlocksRaycasts(true);
}

void AnimatedPanel::TurnOffScreen() {
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(0.0f);
    canvasGroup->SetBlocksRaycasts(false);
}

// The start lies one panel size away, opposite to the motion. A 1080 by 1920 panel moving ToRight
// starts at (-1080, 0), and ToUp starts at (0, -1920).
bool AnimatedPanel::StartPosition(TransitionDirection direction, engine::Vector2 size, engine::Vector2& out) {
    switch (direction) {
        case TransitionDirection::ToRight:
            out = {-size.x, 0.0f};
            return true;
        case TransitionDirection::ToLeft:
            out = {size.x, 0.0f};
            return true;
        case TransitionDirection::ToUp:
            out = {0.0f, -size.y};
            return true;
        case TransitionDirection::ToDown:
            out = {0.0f, size.y};
            return true;
        case TransitionDirection::None:
            out = engine::Vector2::zero();
            return true;
    }
    return false;  // a value with no member: the panel stays where it is
}

// The callback is appended first because the slide and fade are joined to it: all three begin
// together at the sequence's end, not alongside the caller's earlier steps.
void AnimatedPanel::TransitionIn(engine::Sequence& sequence, const ScreenTransition* transition,
                                 AnimatedPanel* /*previous*/) {
    // The sequence holds the panel through a checked handle: the scene may drop it mid-change.
    sequence.AppendCallback([panel = engine::Handle<AnimatedPanel>(this)] {
        if (AnimatedPanel* p = panel.Get()) p->gameObject().SetAsLastSibling();
    });
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(true);

    // Returns after the callback was queued, so even a panel without a transition still comes to
    // the front in its turn.
    if (!transition) {
        if (rectTransform) rectTransform->SetAnchoredPosition(engine::Vector2::zero());
        if (canvasGroup) canvasGroup->SetAlpha(1.0f);
        return;
    }
    if (rectTransform) {
        const engine::Rect r = rectTransform->rect();
        engine::Vector2 start;
        // An unknown direction leaves the panel where it is, yet the slide is still joined and
        // runs from there to (0, 0). None starts at (0, 0), so its tween moves nothing.
        if (StartPosition(transition->transitionDirection, {r.width, r.height}, start))
            rectTransform->SetAnchoredPosition(start);
        sequence.Join(engine::DoAnchorPos(*rectTransform, engine::Vector2::zero(), kSlideSeconds));
    }
    if (!canvasGroup) return;
    // Alpha drops to 0 now, so the waiting panel stays unseen until its turn. The fade (0.4 s)
    // ends 0.05 s after the slide (0.35 s).
    if (transition->fadeStyle == FadeStyle::FadeIn) {
        canvasGroup->SetAlpha(0.0f);
        sequence.Join(engine::DoFade(*canvasGroup, 1.0f, kFadeSeconds));
    } else {
        canvasGroup->SetAlpha(1.0f);
    }
}

}  // namespace game
