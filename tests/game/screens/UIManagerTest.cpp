/*
 * Drives the UIManager through whole screen changes in small authored scenes and checks what the
 * panels, the HUD elements and the screen events do at which time. A test builds its scene with
 * Build, opens a screen, steps frames with Run and then reads positions, alphas, sibling order and
 * the recorded events. Event times count from the last call of Open, which resets the clock, while
 * a direct call of OpenScreen leaves it running. Where a test loops over cases, it builds a new
 * scene for each, so panel and element pointers are set again inside the author function.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ScreenSceneFixture.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Vector2;
using S = ScreenID;
using St = UIElementState;

using UIManagerTest = ScreenSceneFixture;

// The main menu is authored second, so it has to be found by its id and not by its place in the
// list. The default start is expected to be complete after the single frame that Build steps, with
// no sequence left running.
TEST_F(UIManagerTest, DefaultStartShowsTheMainMenuAtOnceAndHidesTheHud) {
    AnimatedPanel *menu = nullptr, *newDay = nullptr;
    UIElement *hidden = nullptr, *shown = nullptr;
    Build([&] {
        newDay = Panel(S::NewDay);
        menu = Panel(S::MainMenu);
        hidden = Element(St::Hidden, {S::Customer}, {}, {10.0f, 10.0f}, {0.0f, -200.0f});
        shown = Element(St::Visible, {S::MainMenu}, {}, {5.0f, 5.0f});
        // Overrides the hidden place the fixture has just given the element, so the start itself
        // has to move it. The expected place is visible plus offset: {10, 10} + {0, -200} = {10,
        // -190}.
        hidden->rectTransform->SetAnchoredPosition({10.0f, 10.0f});  // authored where it shows
    });

    EXPECT_EQ(Alpha(*menu), 1.0f);
    EXPECT_TRUE(menu->canvasGroup->blocksRaycasts());
    EXPECT_EQ(Alpha(*newDay), 0.0f);
    EXPECT_FALSE(newDay->canvasGroup->blocksRaycasts());
    EXPECT_EQ(manager->previousScreen, menu);
    EXPECT_EQ(Pos(*hidden), (Vector2{10.0f, -190.0f}));
    EXPECT_EQ(Alpha(*hidden), 0.0f);
    EXPECT_EQ(Pos(*shown), (Vector2{5.0f, 5.0f}));
    EXPECT_EQ(Alpha(*shown), 1.0f);
    EXPECT_FALSE(manager->transitionSequence.IsActive());
    EXPECT_EQ(Pos(*menu), Vector2::zero());
}

// Calls BuildScene directly because Build clears the recorded events after the first frame, and
// the change starts in that frame. With Build the start event would be lost and the count of one
// would fail.
TEST_F(UIManagerTest, AnotherAuthoredStartRunsTheChangeToTheMainMenu) {
    AnimatedPanel *menu = nullptr, *newDay = nullptr;
    headless.BuildScene([&](engine::Scene&) {
        container = engine::Object::Create("Panels");
        manager = engine::Object::Create("UIManager")->AddComponent<UIManager>();
        // Set before the first frame, so the manager starts on a screen other than the main menu
        // and has a change to run.
        manager->currentScreenId = S::NewDay;
        menu = Panel(S::MainMenu);
        newDay = Panel(S::NewDay);
        Transition(S::Any, S::MainMenu);
    });
    Run(1.0f);

    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].id, S::MainMenu);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(Alpha(*menu), 1.0f);
    EXPECT_EQ(Alpha(*newDay), 0.0f);
    EXPECT_EQ(manager->previousScreen, menu);
}

// The order of a change: leaving elements one by one, then the panel, then the arriving elements and
// the end of the sequence together.
TEST_F(UIManagerTest, ChangeTimeline) {
    // Times are seconds after the call. Each leaving element takes 0.04 s, so three put the
    // panel's start at 0.12. The slide takes 0.35 s, giving 0.12 + 0.35 = 0.47, and with the fade
    // the panel part takes 0.40 s, giving 0.52. With nobody leaving, the panel starts at once and
    // finishes at 0.35.
    struct Case {
        const char* what;
        int leaving;
        FadeStyle fade;
        float panelStarts, finishes;
    };
    const std::vector<Case> cases = {
        {"three leave, slide", 3, FadeStyle::None, 0.12f, 0.47f},
        {"three leave, fade", 3, FadeStyle::FadeIn, 0.12f, 0.52f},
        {"none leave, slide", 0, FadeStyle::None, 0.0f, 0.35f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnimatedPanel *menu = nullptr, *newDay = nullptr;
        std::vector<UIElement*> leavers;
        UIElement* arriving = nullptr;
        Build([&] {
            // The new day is authored first and so lies behind the menu at sibling index 0.
            // Reaching index 1 later shows that the change brought it to the front.
            newDay = Panel(S::NewDay);
            menu = Panel(S::MainMenu);
            Transition(S::Any, S::NewDay, TransitionDirection::ToRight, c.fade);
            for (int i = 0; i < c.leaving; ++i)
                leavers.push_back(Element(St::Visible, {S::MainMenu}, {}, {100.0f * i, 0.0f}));
            arriving = Element(St::Hidden, {S::NewDay}, {}, {0.0f, 50.0f}, {0.0f, -100.0f});
        });

        bool completed = false;
        engine::Sequence sequence = Open(S::NewDay);
        // Hooked onto the returned handle, to show that a caller's own callback runs at the same
        // time as the finish event.
        sequence.OnComplete([&] { completed = true; });
        ASSERT_TRUE(sequence.IsActive());
        ASSERT_EQ(started.size(), 1u);
        EXPECT_TRUE(manager->IsScreenOpen(S::NewDay));
        // All leavers change state during the call, although they slide out one after another.
        for (UIElement* e : leavers) EXPECT_EQ(e->state, St::TransitionOut);
        // The panel waits at its start, already opaque unless it fades.
        EXPECT_EQ(Pos(*newDay), (Vector2{-1920.0f, 0.0f}));
        EXPECT_EQ(Alpha(*newDay), c.fade == FadeStyle::FadeIn ? 0.0f : 1.0f);
        // The arriving panel takes the input from the call on, even while it still waits off
        // screen.
        EXPECT_TRUE(newDay->canvasGroup->blocksRaycasts());

        // A value of -1 means not seen yet, so only the first frame that shows an instant is
        // recorded. If it never comes, the -1 stays and the time checks below fail.
        float movedAt = -1, frontAt = -1, arrivedAt = -1, completedAt = -1;
        std::vector<float> leftAt(leavers.size(), -1.0f);
        // 0.7 s is 140 frames. That covers the latest finish at 0.52 and leaves time for the
        // arriving element, which only begins its slide then.
        Run(0.7f, [&](float t) {
            if (movedAt < 0 && Pos(*newDay).x != -1920.0f) movedAt = t;
            if (frontAt < 0 && newDay->gameObject().GetSiblingIndex() == 1) frontAt = t;
            if (arrivedAt < 0 && arriving->state == St::TransitionIn) arrivedAt = t;
            if (completedAt < 0 && completed) completedAt = t;
            for (size_t i = 0; i < leavers.size(); ++i)
                if (leftAt[i] < 0 && leavers[i]->state == St::Hidden) leftAt[i] = t;
        });

        for (size_t i = 0; i < leavers.size(); ++i) {
            // The elements leave in list order without overlap: the first is hidden at 0.04, the
            // second at 0.08 and the third at 0.12.
            EXPECT_NEAR(leftAt[i], 0.04f * (i + 1), kSlack) << "element " << i;
            // The hidden place is the visible one plus the default offset {0, -100}, so the third
            // element ends at {200, -100}.
            EXPECT_EQ(Pos(*leavers[i]), (Vector2{100.0f * i, -100.0f}));
            EXPECT_EQ(Alpha(*leavers[i]), 0.0f);
        }
        EXPECT_NEAR(movedAt, c.panelStarts, kSlack);
        EXPECT_NEAR(frontAt, c.panelStarts, kSlack);
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].id, S::NewDay);
        EXPECT_NEAR(finished[0].at, c.finishes, kSlack);
        EXPECT_NEAR(arrivedAt, c.finishes, kSlack);
        EXPECT_NEAR(completedAt, c.finishes, kSlack);
        // Everything at rest: new panel in place, old one transparent, the arriving element slid in.
        EXPECT_EQ(Pos(*newDay), Vector2::zero());
        EXPECT_EQ(Alpha(*newDay), 1.0f);
        EXPECT_EQ(Alpha(*menu), 0.0f);
        EXPECT_FALSE(menu->canvasGroup->blocksRaycasts());
        EXPECT_EQ(manager->previousScreen, newDay);
        EXPECT_EQ(arriving->state, St::Visible);
        EXPECT_EQ(Pos(*arriving), (Vector2{0.0f, 50.0f}));
        EXPECT_EQ(Alpha(*arriving), 1.0f);
    }
}

// Force breaks into a running change, but it does not reopen the screen that is already current.
// Each case makes one call, either at rest on the main menu or in the middle of a change to
// NewDay.
TEST_F(UIManagerTest, RefusalsAndForce) {
    struct Case {
        const char* what;
        bool changeRunning;  // a change to NewDay is half-way when the call comes
        S target;
        bool force;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"same screen", false, S::MainMenu, false, true},
        {"same screen, forced", false, S::MainMenu, true, true},
        {"while a change runs", true, S::Customer, false, true},
        {"forced while a change runs", true, S::EndOfDay, true, false},
        {"idle", false, S::EndOfDay, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnimatedPanel *menu = nullptr, *newDay = nullptr, *endOfDay = nullptr;
        Build([&] {
            menu = Panel(S::MainMenu);
            newDay = Panel(S::NewDay);
            Panel(S::Customer);
            endOfDay = Panel(S::EndOfDay);
            Transition(S::Any, S::NewDay);
            Transition(S::Any, S::Customer);
            Transition(S::Any, S::EndOfDay);
        });
        // A refused call leaves the manager where it was heading: the main menu when idle, NewDay
        // when that change was running. An accepted call ends on its target.
        S expectedFinal = c.refused ? S::MainMenu : c.target;
        size_t startedBefore = 0;
        if (c.changeRunning) {
            Open(S::NewDay);
            // No element leaves here, so the panel slides from the start and 0.2 s falls inside
            // its 0.35 s slide.
            Run(0.2f);
            startedBefore = 1;
            if (c.refused) expectedFinal = S::NewDay;
        }
        // Read before the call, so it holds the place in mid-slide that a forced change has to
        // leave alone.
        const Vector2 caught = Pos(*newDay);

        const engine::Sequence result = manager->OpenScreen(c.target, c.force);
        EXPECT_EQ(result.IsActive(), !c.refused);
        // A forced change adds a second start event to the one from NewDay, while a refused call
        // adds none.
        EXPECT_EQ(started.size(), startedBefore + (c.refused ? 0 : 1));
        Run(1.0f);

        EXPECT_EQ(manager->currentScreenId, expectedFinal);
        // Only a refusal at rest gives no finish. In the forced case there are two starts but
        // still one finish, because the interrupted change does not report one.
        const size_t finishes = (c.changeRunning || !c.refused) ? 1 : 0;
        ASSERT_EQ(finished.size(), finishes);
        if (finishes) {
            EXPECT_EQ(finished[0].id, expectedFinal);  // a killed change never finishes
        }
        if (c.changeRunning && !c.refused) {
            // The interrupted panel stays where it was caught; the panel from before it is turned off.
            EXPECT_EQ(Pos(*newDay), caught);
            EXPECT_EQ(Alpha(*menu), 0.0f);
            EXPECT_EQ(Alpha(*endOfDay), 1.0f);
            EXPECT_EQ(manager->previousScreen, endOfDay);
        }
    }
}

// Shop has both an alias to the Customer panel and a panel of its own. The alias must win, and the
// panel with the matching id must stay in place and transparent.
TEST_F(UIManagerTest, AliasIsFoundBeforeAPanelWithTheSameId) {
    AnimatedPanel *aliased = nullptr, *own = nullptr;
    Build([&] {
        Panel(S::MainMenu);
        aliased = Panel(S::Customer);
        own = Panel(S::Shop);
        manager->screenAliases.push_back({S::Shop, aliased});
        Transition(S::Any, S::Shop);
    });

    Open(S::Shop);
    // Both panels are 1920 wide, so a slide to the right starts at -1920. Only the aliased one may
    // stand there.
    EXPECT_EQ(Pos(*aliased), (Vector2{-1920.0f, 0.0f}));
    EXPECT_EQ(Pos(*own), Vector2::zero());
    Run(1.0f);
    EXPECT_EQ(manager->previousScreen, aliased);
    EXPECT_EQ(Alpha(*aliased), 1.0f);
    EXPECT_EQ(Alpha(*own), 0.0f);
}

// The lookup goes from Customer to Preparation. An entry with exactly that source wins over one
// from Any, wherever it stands in the list, and Any as a target is not a wildcard.
TEST_F(UIManagerTest, TransitionLookupPrefersExactSourceAndNeverMatchesAnyTarget) {
    struct Case {
        const char* what;
        std::vector<ScreenTransition> entries;
        std::optional<Vector2> start;  // none: no entry, the panel is shown without a slide
    };
    const float h = 1080.0f;
    const std::vector<Case> cases = {
        {"exact before Any",
         {{"", S::Any, S::Preparation, TransitionDirection::ToUp, FadeStyle::None},
          {"", S::Customer, S::Preparation, TransitionDirection::ToDown, FadeStyle::None}},
         Vector2{0.0f, h}},
        {"Any when no exact entry",
         {{"", S::Customer, S::Shop, TransitionDirection::ToDown, FadeStyle::None},
          {"", S::Any, S::Preparation, TransitionDirection::ToUp, FadeStyle::None}},
         Vector2{0.0f, -h}},
        {"(from, Any) never matches",
         {{"", S::Customer, S::Any, TransitionDirection::ToDown, FadeStyle::None}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnimatedPanel* preparation = nullptr;
        Build([&] {
            Panel(S::MainMenu);
            Panel(S::Customer);
            preparation = Panel(S::Preparation);
            manager->screenTransitions = c.entries;
            // Added after the assignment, which replaces the whole list. The step to Customer
            // needs this entry, or it would log the very warning that is checked below.
            Transition(S::Any, S::Customer);
        });
        Settle(S::Customer);
        // {3, 3} is neither a start place nor the resting place, so a panel found elsewhere was
        // placed by the change.
        preparation->rectTransform->SetAnchoredPosition({3.0f, 3.0f});

        Open(S::Preparation);
        if (c.start) {
            EXPECT_EQ(Pos(*preparation), *c.start);
            EXPECT_TRUE(headless.log().Texts(LogLevel::Warning).empty());
        } else {
            EXPECT_EQ(Pos(*preparation), Vector2::zero());
            EXPECT_EQ(Alpha(*preparation), 1.0f);
            EXPECT_TRUE(headless.log().Contains(LogLevel::Warning,
                                                "UIManager: no screen transition from Customer to "
                                                "Preparation; the panel is shown without a slide"));
        }
        Run(1.0f);
        ASSERT_EQ(finished.size(), 1u);
        // Without an entry there is no slide to wait for, so the finish comes within the slack of
        // the call.
        EXPECT_NEAR(finished[0].at, c.start ? AnimatedPanel::kSlideSeconds : 0.0f, kSlack);
        EXPECT_EQ(Pos(*preparation), Vector2::zero());
        // Opening Customer put that panel in front, so Preparation has to be moved to the last of
        // the three places again, even when it is shown without a slide.
        EXPECT_EQ(preparation->gameObject().GetSiblingIndex(), 2);
    }
}

// A panel starts one full panel size away on the side it comes from: the width for left and right,
// the height for up and down. The portrait size makes a swap of the two visible, since ToRight
// must give -1080 and ToUp -1920.
TEST_F(UIManagerTest, PanelStartPositionPerDirection) {
    struct Case {
        TransitionDirection direction;
        Vector2 start;
    };
    const Vector2 untouched{7.0f, 7.0f};
    const std::vector<Case> cases = {
        {TransitionDirection::ToRight, {-1080.0f, 0.0f}}, {TransitionDirection::ToLeft, {1080.0f, 0.0f}},
        {TransitionDirection::ToUp, {0.0f, -1920.0f}},    {TransitionDirection::ToDown, {0.0f, 1920.0f}},
        {TransitionDirection::None, {0.0f, 0.0f}},        {static_cast<TransitionDirection>(9), untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        AnimatedPanel* newDay = nullptr;
        Build([&] {
            Panel(S::MainMenu, {1080.0f, 1920.0f});
            newDay = Panel(S::NewDay, {1080.0f, 1920.0f});
            Transition(S::Any, S::NewDay, c.direction);
        });
        newDay->rectTransform->SetAnchoredPosition(untouched);
        Open(S::NewDay);
        EXPECT_EQ(Pos(*newDay), c.start);
        Run(0.5f);
        EXPECT_EQ(Pos(*newDay), Vector2::zero());
    }
}

// Customer and Preparation resolve to the same panel, one by id and one by alias. The change
// between them must not slide, fade or reorder it, so only the HUD takes time.
TEST_F(UIManagerTest, ScreensSharingAPanelMoveOnlyTheHud) {
    AnimatedPanel* counter = nullptr;
    UIElement* cash = nullptr;
    Build([&] {
        Panel(S::MainMenu);
        counter = Panel(S::Customer);
        manager->screenAliases.push_back({S::Preparation, counter});
        Transition(S::Any, S::Customer);
        // Shown on both screens but 50 units apart, so the element has to slide out and come back
        // in at its new place.
        cash = Element(
            St::Hidden, {S::Customer, S::Preparation},
            {{S::Customer, {0.0f, 0.0f}, {0.0f, 100.0f}}, {S::Preparation, {50.0f, 0.0f}, {0.0f, 100.0f}}});
    });
    Settle(S::Customer);
    ASSERT_EQ(cash->state, St::Visible);
    ASSERT_EQ(Pos(*cash), Vector2::zero());
    const int sibling = counter->gameObject().GetSiblingIndex();

    Open(S::Preparation);
    EXPECT_EQ(cash->state, St::TransitionOut);
    Run(0.2f);

    ASSERT_EQ(finished.size(), 1u);
    // The finish waits for the one leaving element and no panel slide is added. The return of the
    // element runs after that, within the same 0.2 s.
    EXPECT_NEAR(finished[0].at, UIManager::kElementSlideSeconds, kSlack);
    EXPECT_EQ(Pos(*counter), Vector2::zero());
    EXPECT_EQ(Alpha(*counter), 1.0f);
    EXPECT_TRUE(counter->canvasGroup->blocksRaycasts());
    EXPECT_EQ(counter->gameObject().GetSiblingIndex(), sibling);
    EXPECT_EQ(manager->previousScreen, counter);
    EXPECT_EQ(cash->state, St::Visible);
    EXPECT_EQ(Pos(*cash), (Vector2{50.0f, 0.0f}));
}

// Whether a HUD element shown on the menu leaves when the new day opens.
TEST_F(UIManagerTest, ElementLeavesWhenItMovesOrIsNotShown) {
    // An element leaves when the new screen does not show it, or when its visible or hidden place
    // changes there. The rest place is the visible one if it is shown and the hidden one if not.
    struct Case {
        const char* what;
        std::vector<ScreenID> visibleIn;
        std::vector<UIPosition> table;
        bool leaves;
        Vector2 rest;                        // where it ends up
        std::optional<Vector2> arrivesFrom;  // where it comes back in from (the new hidden place)
    };
    const Vector2 off{0.0f, -100.0f};
    const std::vector<UIPosition> baseEntry = {{S::MainMenu, {0.0f, 0.0f}, off}};
    // Appends to a copy of the menu entry, so these tables have two entries. That matters because
    // a table with a single entry does not count as a move, as the case with {500, 0} shows.
    auto with = [&](UIPosition p) {
        std::vector<UIPosition> t = baseEntry;
        t.push_back(p);
        return t;
    };
    const std::vector<Case> cases = {
        {"moves by 0.001: stays",
         {S::MainMenu, S::NewDay},
         with({S::NewDay, {0.001f, 0.0f}, off}),
         false,
         {0, 0},
         {}},
        {"moves by 0.0015: slides",
         {S::MainMenu, S::NewDay},
         with({S::NewDay, {0.0015f, 0.0f}, off}),
         true,
         {0.0015f, 0.0f},
         Vector2{0.0015f, -100.0f}},
        {"offset changes: slides",
         {S::MainMenu, S::NewDay},
         with({S::NewDay, {0.0f, 0.0f}, {0.0f, 100.0f}}),
         true,
         {0, 0},
         Vector2{0.0f, 100.0f}},
        {"Any entry far away: slides",
         {S::MainMenu, S::NewDay},
         with({S::Any, {300.0f, 0.0f}, off}),
         true,
         {300.0f, 0.0f},
         Vector2{300.0f, -100.0f}},
        {"single entry elsewhere: stays",
         {S::MainMenu, S::NewDay},
         {{S::Any, {500.0f, 0.0f}, off}},
         false,
         {0, 0},
         {}},
        {"single entry, not shown: leaves", {S::MainMenu}, {{S::Any, {0.0f, 0.0f}, off}}, true, off, {}},
        {"no table, not shown: leaves", {S::MainMenu}, {}, true, off, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIElement* e = nullptr;
        Build([&] {
            Panel(S::MainMenu);
            Panel(S::NewDay);
            Transition(S::Any, S::NewDay);
            e = Element(St::Visible, c.visibleIn, c.table, {0.0f, 0.0f}, off);
        });
        bool sawOut = false;
        std::optional<Vector2> cameFrom;
        Open(S::NewDay);
        Run(0.6f, [&](float) {
            // Hidden counts as well as TransitionOut, since either state shows that the element
            // left.
            sawOut = sawOut || e->state == St::TransitionOut || e->state == St::Hidden;
            // Takes the place in the first frame that shows TransitionIn. The later comparison is
            // exact, so in that frame the element must still stand at its new hidden place.
            if (!cameFrom && e->state == St::TransitionIn) cameFrom = Pos(*e);
        });
        EXPECT_EQ(sawOut, c.leaves);
        EXPECT_EQ(Pos(*e), c.rest);
        EXPECT_EQ(cameFrom, c.arrivesFrom);
    }
}

// Without a panel for Shop the change still runs and finishes, but the menu panel stays on view
// and remains the previous screen. A later change can then still turn it off.
TEST_F(UIManagerTest, ScreenWithoutAPanelMovesOnlyTheHudWithAWarning) {
    AnimatedPanel* menu = nullptr;
    UIElement* badge = nullptr;
    Build([&] {
        menu = Panel(S::MainMenu);
        badge = Element(St::Hidden, {S::Shop}, {});
    });

    EXPECT_TRUE(Open(S::Shop).IsActive());
    EXPECT_TRUE(headless.log().Contains(LogLevel::Warning,
                                        "UIManager: no panel for screen Shop; only the HUD elements move"));
    Run(0.2f);

    EXPECT_EQ(manager->currentScreenId, S::Shop);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(manager->previousScreen, menu);
    EXPECT_EQ(Alpha(*menu), 1.0f);
    EXPECT_EQ(badge->state, St::Visible);
}

// The start event is raised inside OpenScreen, so a listener can call OpenScreen again before the
// first call has returned. The inner change must win and the outer call must then give back an
// inactive sequence.
TEST_F(UIManagerTest, ChangeForcedFromTheStartEventReplacesTheOneStarting) {
    AnimatedPanel *newDay = nullptr, *endOfDay = nullptr;
    Build([&] {
        Panel(S::MainMenu);
        newDay = Panel(S::NewDay);
        endOfDay = Panel(S::EndOfDay);
        Transition(S::Any, S::NewDay);
        Transition(S::Any, S::EndOfDay);
    });
    GameEvents::ScreenOpenStarted.AddListener([this](ScreenID id) {
        // The check on the id keeps the start event of the inner change from calling again.
        if (id == S::NewDay) manager->OpenScreen(S::EndOfDay, true);
    });

    EXPECT_FALSE(Open(S::NewDay).IsActive());
    Run(1.0f);

    EXPECT_EQ(manager->currentScreenId, S::EndOfDay);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].id, S::EndOfDay);
    EXPECT_EQ(Alpha(*newDay), 0.0f);  // the replaced change never touched its panel
    EXPECT_FALSE(newDay->canvasGroup->blocksRaycasts());
    EXPECT_EQ(Alpha(*endOfDay), 1.0f);
}

// The first of two leaving elements is destroyed at 0.02 s, halfway through its 0.04 s slide. The
// change must pass over it, go on with the second and still report its finish.
TEST_F(UIManagerTest, DestroyedElementMidChangeIsSkipped) {
    UIElement* leaving = nullptr;
    Build([&] {
        Panel(S::MainMenu);
        Panel(S::NewDay);
        Transition(S::Any, S::NewDay);
        leaving = Element(St::Visible, {S::MainMenu}, {});
        Element(St::Visible, {S::MainMenu}, {});
    });
    Open(S::NewDay);
    Run(0.02f);
    // The test must not read the element after this, so it checks the finish event alone.
    engine::Object::Destroy(&leaving->gameObject());
    Run(1.0f);
    ASSERT_EQ(finished.size(), 1u);
}

}  // namespace
}  // namespace game
