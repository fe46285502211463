/*
 * Plays key and button presses into a CheatManager frame by frame and checks how far activation
 * got, whether the panel is open and what was logged. SetUp builds a scene holding just the
 * manager; each table case then moves input and clock together through Tap and Wait, and the loop
 * reads the outcome once the script has ended. The panel tests skip the sequence and call
 * TogglePanel directly. The cheats pointer belongs to the current scene, so it holds only until
 * the next Rebuild.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/services/CheatManager.h"
#include "support/HeadlessWorld.h"

namespace game {
namespace {

using engine::Key;
using engine::LogLevel;
using Pad = engine::GamepadButton;
using State = CheatManager::SequenceState;

constexpr const char* kCompleted =
    "Cheat sequence completed. Hold the activation input for 5s to open the cheat panel.";

// A cheat manager alone in a scene, driven by injected keys and buttons on a stepped clock of quarter
// seconds (every input is one frame down, then let go).
class CheatManagerTest : public ::testing::Test {
public:
    static constexpr float kDt = 0.25f;

    void SetUp() override { Rebuild(false); }
    // Replaces the scene, so a test may call it again after SetUp. The new injector gets its
    // devices before the one frame run here, so the manager has been through a frame before the
    // first key arrives.
    void Rebuild(bool withEventSystem) {
        headless.BuildScene([this, withEventSystem](engine::Scene& scene) {
            if (withEventSystem) scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
            cheats = scene.CreateObject("CheatManager")->AddComponent<CheatManager>();
        });
        input = std::make_unique<engine::InputInjector>();
        input->SetDevices(true, true, true, false);
        headless.Step(1, kDt);
    }
    void Tap(Key key) {
        input->KeyDown(key);
        headless.Step(1, kDt);
        // The release comes after the frame, so it shows one frame later, together with the next
        // key if another tap follows.
        input->KeyUp(key);
    }
    void Tap(Pad button) {
        input->GamepadDown(button);
        headless.Step(1, kDt);
        input->GamepadUp(button);
    }
    // The first `count` keys (or buttons) of the sequence.
    void Keys(size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) Tap(CheatManager::KeyboardActivationSequence[i]);
    }
    void Buttons(size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) Tap(CheatManager::GamepadActivationSequence[i]);
    }
    // Rounds to whole frames: 1.75 s gives 7.5, cut to 7 frames of 0.25 s. The added half keeps a
    // quotient just under a whole number from losing a frame.
    void Wait(float seconds) { headless.Step(static_cast<int>(seconds / kDt + 0.5f), kDt); }
    size_t CompletedLines() {
        size_t n = 0;
        for (const std::string& text : headless.log().Texts(LogLevel::Info)) n += text == kCompleted;
        return n;
    }

    engine::HeadlessWorld headless;
    std::unique_ptr<engine::InputInjector> input;
    CheatManager* cheats = nullptr;
};

TEST_F(CheatManagerTest, SequenceAndHoldEdgeCases) {
    constexpr Key hold = CheatManager::KeyboardHoldActivationKey;
    const size_t keys = CheatManager::KeyboardActivationSequence.size();
    const size_t buttons = CheatManager::GamepadActivationSequence.size();
    struct Case {
        const char* name;
        std::function<void(CheatManagerTest&)> script;
        State state;
        int keyboardIndex;
        int gamepadIndex;
        bool open;
        size_t completedLines;
    };
    const Case cases[] = {
        {"a wrong key resets, and is not taken as the first key",
         [](CheatManagerTest& t) {
             t.Keys(0, 5);
             // Index 0 is expected although this is the sequence's first key; had it counted as a
             // new start, the index would be 1.
             t.Tap(CheatManager::KeyboardActivationSequence[0]);
         },
         State::Idle, 0, 0, false, 0},
        {"after a wrong key the whole sequence still works",
         [keys](CheatManagerTest& t) {
             t.Keys(0, 5);
             t.Tap(Key::F12);
             t.Keys(0, keys);
         },
         State::AwaitingKeyboardHold, 0, 0, false, 1},
        {"a button outside the sequence changes nothing",
         [buttons](CheatManagerTest& t) {
             t.Buttons(0, 3);
             // South leaves the three buttons already entered in place, where F12 in the keyboard
             // case sends the sequence back to its start.
             t.Tap(Pad::South);
             t.Buttons(3, buttons);
         },
         State::AwaitingGamepadHold, 0, 0, false, 1},
        {"a late key starts over and counts as the first key",
         [](CheatManagerTest& t) {
             t.Keys(0, 4);
             t.Wait(1.75f);
             // Seven idle frames plus this key's own frame put it 2 s after the fourth key. Unlike
             // a wrong key it counts at once, hence index 1.
             t.Keys(0, 1);
         },
         State::Idle, 1, 0, false, 0},
        {"a late button starts over and is tested against the first",
         [](CheatManagerTest& t) {
             t.Buttons(0, 4);
             t.Wait(1.75f);
             // In time, the fifth button would have continued the sequence; measured against the
             // first it does not match, so the index is 0.
             t.Buttons(4, 5);
         },
         State::Idle, 0, 0, false, 0},
        {"no hold within 10 s: back to idle without another line",
         [keys](CheatManagerTest& t) {
             t.Keys(0, keys);
             t.Wait(10.5f);
         },
         State::Idle, 0, 0, false, 1},
        {"hold pressed at 9 s and kept down to 14 s opens the panel",
         [keys, hold](CheatManagerTest& t) {
             t.Keys(0, keys);
             t.Wait(9);
             t.input->KeyDown(hold);
             // The 21 frames of holding end 14.25 s after the sequence, so the 10 s limit applies
             // to the start of the hold, not to its end.
             t.Wait(5.25f);
         },
         State::Idle, 0, 0, true, 1},
        {"let go after 4 s cancels; holding again does nothing",
         [keys, hold](CheatManagerTest& t) {
             t.Keys(0, keys);
             t.input->KeyDown(hold);
             t.Wait(4);
             t.input->KeyUp(hold);
             // Two frames with the key up let the manager see the release. The second hold lasts 6
             // s, longer than the 5 s needed, and still opens nothing because the state is Idle
             // again.
             t.Wait(0.5f);
             t.input->KeyDown(hold);
             t.Wait(6);
         },
         State::Idle, 0, 0, false, 1},
        {"while awaiting a hold the trackers stand still",
         [keys, buttons](CheatManagerTest& t) {
             t.Keys(0, keys);
             // A tracker that kept running would log a second completion here, and the three keys
             // after it would leave the keyboard index at 3.
             t.Buttons(0, buttons);
             t.Keys(0, 3);
         },
         State::AwaitingKeyboardHold, 0, 0, false, 1},
        {"the gamepad going away ends the wait",
         [buttons](CheatManagerTest& t) {
             t.Buttons(0, buttons);
             t.input->SetDevices(true, true, false, false);
             t.Wait(0.25f);
         },
         State::Idle, 0, 0, false, 1},
        {"the gamepad's hold opens the panel",
         [buttons](CheatManagerTest& t) {
             t.Buttons(0, buttons);
             t.input->GamepadDown(CheatManager::GamepadHoldActivationButton);
             t.Wait(5.25f);
         },
         State::Idle, 0, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(false);
        // The log spans the whole life of the world, which the cases share, so lines of earlier
        // cases must go before counting.
        headless.log().Clear();
        c.script(*this);
        EXPECT_EQ(cheats->sequenceState(), c.state);
        EXPECT_EQ(cheats->keyboardSequenceIndex(), c.keyboardIndex);
        EXPECT_EQ(cheats->gamepadSequenceIndex(), c.gamepadIndex);
        EXPECT_EQ(cheats->isPanelOpen(), c.open);
        EXPECT_EQ(CompletedLines(), c.completedLines);
    }
}

TEST_F(CheatManagerTest, ThePanelIsBuiltOnceWithTheDefaultCheatsInTwoColumns) {
    cheats->TogglePanel();
    engine::Object* canvas = cheats->canvasObject();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->name(), "Cheat_Canvas");
    EXPECT_EQ(canvas->parent(), &cheats->gameObject());
    EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->sortingOrder(), 32000);
    auto* grid = canvas->GetComponentInChildren<engine::GridLayoutGroup>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->gameObject().name(), "Cheats_GridLayout");
    EXPECT_EQ(grid->constraint(), engine::GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->constraintCount(), 2);
    const std::vector<std::string> labels = {"Reset Save & Quit", "Add 1,000 Cash", "Add 10,000 Cash",
                                             "End Day"};
    ASSERT_EQ(grid->gameObject().childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        engine::Object* button = grid->gameObject().GetChild(i);
        EXPECT_EQ(button->name(), "Cheat" + std::to_string(i) + "_Button");
        EXPECT_EQ(button->GetComponentInChildren<engine::Text>()->text(), labels[i]);
    }
    // This scene has no event system, so the panel must bring one as a direct child of the
    // manager; counting also catches a duplicate.
    int eventSystems = 0;
    for (int i = 0; i < cheats->gameObject().childCount(); ++i) {
        eventSystems += cheats->gameObject().GetChild(i)->name() == "CheatManager_EventSystem";
    }
    EXPECT_EQ(eventSystems, 1);

    // The close button closes; a second opening shows the same panel, without a late cheat.
    bool lateRan = false;
    // Registered after the panel was built, so it gets no button: the grid still has four children
    // after the second opening.
    cheats->RegisterCheat("Late", [&lateRan] { lateRan = true; });
    engine::Object* close = nullptr;
    for (engine::Button* button : canvas->GetComponentsInChildren<engine::Button>()) {
        if (button->gameObject().name() == "Close_Button") close = &button->gameObject();
    }
    ASSERT_NE(close, nullptr);
    // Runs the button's click listeners with no pointer event. Closing only deactivates the
    // canvas, so the pointer taken above stays good for the checks that follow.
    close->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_FALSE(cheats->isPanelOpen());
    EXPECT_FALSE(canvas->activeSelf());
    cheats->TogglePanel();
    EXPECT_EQ(cheats->canvasObject(), canvas);
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_EQ(grid->gameObject().childCount(), 4);
}

TEST_F(CheatManagerTest, AnEventSystemAlreadyInTheSceneIsUsed) {
    Rebuild(true);
    cheats->TogglePanel();
    for (int i = 0; i < cheats->gameObject().childCount(); ++i) {
        EXPECT_NE(cheats->gameObject().GetChild(i)->name(), "CheatManager_EventSystem");
    }
}

}  // namespace
}  // namespace game
