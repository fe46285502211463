#pragma once
// The only way to change the screen. A change is one tween sequence: the HUD elements that must leave
// slide out one after another, the new panel slides (and may fade) in, then the HUD elements that must
// appear slide in together; ScreenOpenStarted is raised as it begins and ScreenOpenFinished as the
// sequence ends. Two screens that share a panel switch by moving the HUD alone. The lists are the
// scene's (plain pointers into it); the manager owns only its running sequence.
#include <vector>

#include "engine/tween/Sequence.h"
#include "game/foundation/runtime/Singleton.h"
#include "game/foundation/types/ScreenID.h"
#include "game/screens/AnimatedPanel.h"
#include "game/screens/ScreenAlias.h"
#include "game/screens/ScreenTransition.h"
#include "game/screens/UIElement.h"

namespace game {

class UIManager : public Singleton<UIManager> {
public:
    static constexpr float kElementSlideSeconds = 0.04f;
    static constexpr float kPositionEpsilon = 0.001f;

    ScreenID currentScreenId = ScreenID::MainMenu;
    std::vector<AnimatedPanel*> screens;
    std::vector<ScreenAlias> screenAliases;
    std::vector<ScreenTransition> screenTransitions;
    std::vector<UIElement*> uIElements;
    AnimatedPanel* previousScreen = nullptr;  // the panel on show
    engine::Sequence transitionSequence;

    // Shows the start screen's panel at once, hides the others, places the HUD, then opens the main menu
    // (refused, so nothing moves, when the start screen is the main menu).
    void Start() override;

    // Starts the change to `screenID` and returns its sequence (callers may attach completion callbacks;
    // it completes as ScreenOpenFinished is raised). Refused, returning an inert sequence and changing
    // nothing, when `screenID` is already current (also with `force`) or when a change is still running
    // and `force` is false; `force` kills the running change where it stands. An id with no panel moves
    // the HUD alone, and a change with no transition entry shows the panel without a slide (each warned).
    engine::Sequence OpenScreen(ScreenID screenID, bool force = false);
    // True from the first instant of the change to `id` on.
    bool IsScreenOpen(ScreenID id) const { return id == currentScreenId; }

private:
    // The alias's panel first, else the first panel with that id, else nullptr.
    AnimatedPanel* FindScreenByID(ScreenID id) const;
    // The exact (from, to) entry, else the first (Any, to) entry, else nullptr. Never (from, Any).
    const ScreenTransition* GetScreenTransition(ScreenID from, ScreenID to) const;

    // Whether an element slides out (as the change is built) or in (at the panel's arrival) for `id`.
    static bool MustSlideOut(const UIElement& element, ScreenID id);
    static bool MustSlideIn(const UIElement& element, ScreenID id);
    void AppendSlideOut(engine::Sequence& sequence, UIElement& element, ScreenID id);
    static void SlideIn(UIElement& element, ScreenID id);
};

}  // namespace game
