/*
 * Checks how raw input events become the per-frame state that game code polls. Except in the
 * clipboard test, events go in through InputInjector, world.Step() makes them one frame's input,
 * and the static Input functions are then read. Several events sent before one Step belong to the
 * same frame, which is how quick taps and repeats are tested. Edges and typed text last one frame,
 * while held keys, fingers and an open composition carry over.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Screen.h"
#include "support/HeadlessWorld.h"

namespace engine {
namespace {

// Members are built in declaration order, so the world exists before the injector and outlives it.
// The injector's arguments are the screen width, height and dpi.
class InputTest : public ::testing::Test {
protected:
    HeadlessWorld world;
    InputInjector input{1280, 720, 96};
};

TEST_F(InputTest, PressesLastExactlyOneFrameAndHoldsUntilReleased) {
    input.KeyDown(Key::F1);
    input.GamepadDown(GamepadButton::South);
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::F1));
    EXPECT_TRUE(Input::GetKey(Key::F1));
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::South));
    world.Step();  // nobody pressed anything new
    EXPECT_FALSE(Input::GetKeyDown(Key::F1));
    EXPECT_TRUE(Input::GetKey(Key::F1));
    EXPECT_FALSE(Input::GetGamepadButtonDown(GamepadButton::South));
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::South));
    input.KeyUp(Key::F1);
    world.Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::F1));
    EXPECT_FALSE(Input::GetKey(Key::F1));
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_FLOAT_EQ(Screen::dpi(), 96);
}

// The second B arrives with no KeyUp between, so it is a repeat and adds no entry. Typed text is a
// separate event and does not come from the keys.
TEST_F(InputTest, KeysPressedThisFrameKeepTheirOrderAndRepeatsDoNotCount) {
    input.KeyDown(Key::B);
    input.KeyDown(Key::A);
    input.KeyDown(Key::B);
    input.Type("ba");
    world.Step();
    const auto keys = Input::keysDownThisFrame();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], Key::B);
    EXPECT_EQ(keys[1], Key::A);
    EXPECT_EQ(Input::inputString(), "ba");
    world.Step();
    EXPECT_TRUE(Input::keysDownThisFrame().empty());
    EXPECT_EQ(Input::inputString(), "");
}

// Press and release both fall before the Step, so the button is never seen as held, yet neither
// edge is lost. The position is that of the last event, the release.
TEST_F(InputTest, AClickInsideOneFrameShowsBothEdges) {
    input.PressMouse({10, 20});
    input.ReleaseMouse({12, 20});
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(12, 20));
}

TEST_F(InputTest, TouchesMoveThroughTheirPhasesAndThePrimaryIsTheOldestDown) {
    struct Expect {
        size_t count;
        TouchPhase first;
        bool primaryPressed;
        Vector2 primary;
    };
    input.TouchDown(3, {100, 100});
    world.Step();
    Expect e{1, TouchPhase::Began, true, {100, 100}};
    // Captures e by reference, so each call compares with the values assigned just before it. The
    // count is asserted first because touches[0] must exist.
    auto check = [&](const char* when) {
        const auto touches = Input::touches();
        ASSERT_EQ(touches.size(), e.count) << when;
        if (e.count > 0) {
            EXPECT_EQ(touches[0].phase, e.first) << when;
        }
        EXPECT_EQ(Input::primaryTouchPressed(), e.primaryPressed) << when;
        if (e.primaryPressed) {
            EXPECT_EQ(Input::primaryTouchPosition(), e.primary) << when;
        }
    };
    check("first finger down");
    input.TouchDown(5, {500, 500});
    input.TouchMove(3, {110, 100});
    world.Step();
    e = {2, TouchPhase::Moved, true, {110, 100}};
    check("second finger down, first moved");
    EXPECT_EQ(Input::touches()[0].delta, Vector2(10, 0));
    // A lifted finger stays listed as Ended for one frame, so the count is still 2, but the
    // primary touch passes to finger 5 at once.
    input.TouchUp(3, {110, 100});
    world.Step();
    e = {2, TouchPhase::Ended, true, {500, 500}};
    check("first finger lifted");
    world.Step();
    e = {1, TouchPhase::Stationary, true, {500, 500}};
    check("only the second finger left");
    input.TouchUp(5, {500, 500});
    input.TouchDown(6, {1, 1});
    input.TouchUp(6, {1, 1});  // a tap shorter than a frame
    world.Step();
    // Finger 5 is still listed at index 0 in its Ended frame, so the tap is at index 1. Its phase
    // is already Ended, and only the began flag tells that it also started in this frame.
    EXPECT_TRUE(Input::touches()[1].began);
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Ended);
}

TEST_F(InputTest, ClipboardUsesThePlatformBackendWhenOneIsSet) {
    Input::SetClipboard("local");
    EXPECT_EQ(Input::GetClipboard(), "local");
    std::string system = "system";
    Input::SetClipboardBackend([&] { return system; }, [&](std::string_view s) { system = s; });
    Input::SetClipboard("copied");
    EXPECT_EQ(system, "copied");
    // The backend lambdas refer to the local string above, so they must be removed before it goes
    // out of scope.
    Input::SetClipboardBackend(nullptr, nullptr);
}

TEST_F(InputTest, CompositionHoldsUntilCommittedOrEndedAndKeepsItsCursorInsideTheText) {
    struct Frame {
        const char* compose;  // nullptr: no composition event this frame
        // A cursor of -1 stands for the end of the text, as "ni" giving 2 shows.
        int cursor, length;
        const char* typed;  // committed text this frame, after the composition event
        const char* composeAfter;
        TextComposition expected;
        const char* expectedTyped;
    };
    // Cursor and length count characters, not bytes: the two-character text takes six bytes in
    // UTF-8, yet cursor 5 is clamped to 2, which leaves no room for a length. An empty composition
    // text ends the composition.
    const Frame frames[] = {
        {"ni", -1, 0, "", nullptr, {"ni", 2, 0}, ""},
        {nullptr, 0, 0, "", nullptr, {"ni", 2, 0}, ""},  // still composing
        {"\u4f60\u597d", 1, 1, "", nullptr, {"\u4f60\u597d", 1, 1}, ""},
        {nullptr, 0, 0, "\u4f60", nullptr, {}, "\u4f60"},  // committed: the composition is over
        {"\u65e5\u672c", 5, 3, "", nullptr, {"\u65e5\u672c", 2, 0}, ""},  // clamped to the text
        {"x", 0, 9, "\u65e5", "go", {"go", 2, 0}, "\u65e5"},  // part committed, the rest composed anew
        {"", 0, 0, "", nullptr, {}, ""},
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        const Frame& f = frames[i];
        if (f.compose) input.Compose(f.compose, f.cursor, f.length);
        // Sent between the two compositions because a commit ends the one before it; "go" must
        // come later to survive. An empty string sends no event at all.
        if (*f.typed) input.Type(f.typed);
        if (f.composeAfter) input.Compose(f.composeAfter);
        world.Step();
        const TextComposition& c = Input::composition();
        EXPECT_EQ(c.text, f.expected.text) << "frame " << i;
        EXPECT_EQ(c.cursor, f.expected.cursor) << "frame " << i;
        EXPECT_EQ(c.length, f.expected.length) << "frame " << i;
        EXPECT_EQ(Input::inputString(), f.expectedTyped) << "frame " << i;
    }
}

}  // namespace
}  // namespace engine
