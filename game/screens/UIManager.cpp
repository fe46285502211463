/*
 * Runs screen changes by building one sequence per change and letting its callbacks finish the
 * work. OpenScreen updates the current id and announces the start at once, then queues the
 * outgoing HUD slides, the panel's transition, the incoming HUD checks and a closing callback.
 * Element states and position pairs change as those steps run, so later steps depend on what
 * earlier ones left behind. The panel on show is replaced only in the closing callback.
 */
#include "game/screens/UIManager.h"

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Text.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/foundation/runtime/GameEvents.h"

namespace game {

void UIManager::Start() {
    for (AnimatedPanel* panel : screens)
        if (panel) panel->TurnOffScreen();
    for (AnimatedPanel* panel : screens) {
        if (panel && panel->screenId == currentScreenId) {
            panel->ShowPanel();
            break;
        }
    }
    previousScreen = FindScreenByID(currentScreenId);
    for (UIElement* element : uIElements)
        if (element) element->Setup();
    // Comes last because a change reads the panel on show and the element states set above.
    OpenScreen(ScreenID::MainMenu, false);
}

AnimatedPanel* UIManager::FindScreenByID(ScreenID id) const {
    for (const ScreenAlias& alias : screenAliases)
        if (alias.aliasToScreenID == id && alias.screen) return alias.screen;
    for (AnimatedPanel* panel : screens)
        if (panel && panel->screenId == id) return panel;
    return nullptr;
}

const ScreenTransition* UIManager::GetScreenTransition(ScreenID from, ScreenID to) const {
    for (const ScreenTransition& t : screenTransitions)
        if (t.fromScreenID == from && t.toScreenID == to) return &t;
    for (const ScreenTransition& t : screenTransitions)
        if (t.fromScreenID == ScreenID::Any && t.toScreenID == to) return &t;
    return nullptr;
}

bool UIManager::MustSlideOut(const UIElement& element, ScreenID id) {
    const bool moves = element.DoesPositionChangeInScreen(id, kPositionEpsilon);
    const bool shown = element.IsVisibleIn(id);
    // Such an element slides out whatever its state, so that it can come back at its new place.
    if (moves && shown) return true;  // stays on the new screen, at another place
    return !shown &&
           (element.state == UIElementState::Visible || element.state == UIElementState::TransitionOut);
}

// Evaluated after the outgoing slides. An element that left to change place already has the new
// pair in force, so it no longer counts as moving, and its Hidden state is what brings it back in.
bool UIManager::MustSlideIn(const UIElement& element, ScreenID id) {
    const bool moves = element.DoesPositionChangeInScreen(id, kPositionEpsilon);
    const bool shown = element.IsVisibleIn(id);
    if (moves && shown) return true;
    return shown &&
           (element.state == UIElementState::Hidden || element.state == UIElementState::TransitionIn);
}

void UIManager::AppendSlideOut(engine::Sequence& sequence, UIElement& element, ScreenID id) {
    element.state = UIElementState::TransitionOut;
    // The callbacks run later, when the element may be gone, so they hold a handle and check it.
    const engine::Handle<UIElement> handle(&element);
    if (element.rectTransform) {
        sequence.Append(
            engine::DoAnchorPos(*element.rectTransform, element.HiddenAnchorPosition(), kElementSlideSeconds)
                .OnComplete([handle] {
                    if (UIElement* e = handle.Get()) {
                        e->SetShown(false);
                        e->state = UIElementState::Hidden;
                    }
                }));
    }
    // Swapped only after the slide; the check for sliding in compares against this pair.
    sequence.AppendCallback([handle, id] {
        if (UIElement* e = handle.Get()) e->UpdateAnchoredPositionAndOffset(id);
    });
}

void UIManager::SlideIn(UIElement& element, ScreenID id) {
    element.state = UIElementState::TransitionIn;
    element.SetShown(true);
    // Must precede both position reads below, which use the new screen's pair.
    element.UpdateAnchoredPositionAndOffset(id);
    if (!element.rectTransform) {
        element.state = UIElementState::Visible;
        return;
    }
    // Jumps to the new starting point: a resting place of (0, -50) with offset (0, 100) starts the
    // slide at (0, 50).
    element.rectTransform->SetAnchoredPosition(element.HiddenAnchorPosition());
    // Outside the sequence: the elements arrive together and a later change does not cut them short.
    engine::DoAnchorPos(*element.rectTransform, element.visibleAnchorPosition, kElementSlideSeconds)
        .OnComplete([handle = engine::Handle<UIElement>(&element)] {
            if (UIElement* e = handle.Get()) e->state = UIElementState::Visible;
        });
}

engine::Sequence UIManager::OpenScreen(ScreenID screenID, bool force) {
    if (screenID == currentScreenId) return {};
    if (transitionSequence.IsActive() && !force) return {};

    transitionSequence.Kill();
    engine::Sequence sequence = engine::Sequence::Create(*this);  // never calls into a gone manager
    transitionSequence = sequence;

    AnimatedPanel* panel = FindScreenByID(screenID);
    // Kept because the current id is overwritten before the missing-transition warning needs it.
    const ScreenID leaving = currentScreenId;
    const ScreenTransition* transition = GetScreenTransition(leaving, screenID);
    if (!panel) {
        engine::Log::Warning("UIManager: no panel for screen " + engine::Fmt::Enum(screenID) +
                             "; only the HUD elements move");
    }

    // Set before the event, so listeners that ask which screen is open get the new one.
    currentScreenId = screenID;
    GameEvents::RaiseScreenOpenStarted(screenID);
    // A listener that forced another change has killed this one: that change stands alone.
    if (transitionSequence != sequence) return sequence;

    for (UIElement* element : uIElements)
        if (element && MustSlideOut(*element, screenID)) AppendSlideOut(sequence, *element, screenID);

    // True when there is no panel to bring in or it shares its rectangle with the one on show. The
    // panel step is then skipped, and the closing callback leaves the shown panel alone.
    const bool overlay =
        !panel || (previousScreen && previousScreen->GetRectTransform() == panel->GetRectTransform());
    if (!overlay) {
        if (!transition) {
            engine::Log::Warning("UIManager: no screen transition from " + engine::Fmt::Enum(leaving) +
                                 " to " + engine::Fmt::Enum(screenID) +
                                 "; the panel is shown without a slide");
        }
        panel->TransitionIn(sequence, transition, previousScreen);
    }

    for (UIElement* element : uIElements) {
        if (!element) continue;
        // The test waits until the callback runs, since the slides queued earlier change the
        // states and pairs it reads.
        sequence.AppendCallback([handle = engine::Handle<UIElement>(element), screenID] {
            UIElement* e = handle.Get();
            if (e && MustSlideIn(*e, screenID)) SlideIn(*e, screenID);
        });
    }

    const engine::Handle<AnimatedPanel> arriving(panel);
    // The old panel is switched off only once the new one has arrived. The finish event follows,
    // so its listeners see the updated panel, though HUD elements may still be sliding because
    // their tweens lie outside this sequence.
    sequence.AppendCallback([this, overlay, arriving, screenID] {
        if (!overlay) {
            if (previousScreen) previousScreen->TurnOffScreen();
            previousScreen = arriving.Get();
        }
        GameEvents::RaiseScreenOpenFinished(screenID);
    });
    return sequence;
}

}  // namespace game
