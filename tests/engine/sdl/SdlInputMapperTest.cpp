/*
 * Feeds hand-built SDL events to the mapper and checks what the engine's Input then shows. The
 * builders at the top make one event each, and the Expect helpers describe the frame that should
 * result. Press listeners are told while Apply runs, but the polled state is read only after
 * Input::NewFrame, so the tests apply events first, then start the frame, then look. Input is
 * shared by the whole process, which is why an InputInjector is made before events are applied.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/sdl/SdlInputMapper.h"

namespace engine {
namespace {

// The which field is what tells a real mouse from SDL_TOUCH_MOUSEID, the id SDL gives to clicks it
// makes up from touches. Positions are in window points with y counted from the top.
SDL_Event MouseButton(Uint32 type, Uint32 which, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not as points; SDL_MOUSE_TOUCHID
// marks a finger made up from the mouse.
SDL_Event Finger(Uint32 type, SDL_TouchID touch, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Only the scancode is filled in, so the key must be found from its place on the keyboard and not
// from the keycode, which stays zero.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

SDL_Event TextEvent(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copying one byte less than the array holds keeps the final zero from the cleared event, so
    // the text is always terminated; a longer text is cut.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

SDL_Event Editing(const char* utf8, int start, int length) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
    e.edit.start = start;
    e.edit.length = length;
    return e;
}

// A composition too long for the plain event; its text is the receiver's to free.
SDL_Event LongEditing(const char* utf8, int start, int length) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING_EXT;
    // SDL_strdup takes the memory from SDL's own allocator, so the receiver must release it with
    // SDL_free. Such an event can be applied just once, as a second Apply would meet freed text.
    e.editExt.text = SDL_strdup(utf8);
    e.editExt.start = start;
    e.editExt.length = length;
    return e;
}

SDL_Event PadButton(Uint8 button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = button;
    return e;
}

// A trigger runs from 0 to 32767. The cases use 20000, about 61 % of the way, as a press and 4000,
// about 12 %, as none.
SDL_Event PadAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

// What one frame of Input shows after the events: the press and where, by device.
struct Expect {
    // The defaults describe a frame in which nothing happened, so a helper sets only what its
    // event should change. Fields left alone are still checked, except the two positions, which
    // count only when a press or touch is expected.
    int mouseDown = -1;  // button pressed this frame, -1 none
    Vector2 mouse;
    int touches = 0;
    Vector2 touch;
    Key key = Key::None;
    std::optional<GamepadButton> pad;
    std::string text;
    TextComposition composition;
};

Expect Nothing() {
    return {};
}
// The button is numbered as Input does it, left 0 and right 1, where SDL has left 1 and right 3.
// The position is in drawable pixels with y counted from the bottom.
Expect Click(int button, float x, float y) {
    Expect e;
    e.mouseDown = button;
    e.mouse = {x, y};
    return e;
}
Expect TouchAt(float x, float y) {
    Expect e;
    e.touches = 1;
    e.touch = {x, y};
    return e;
}
Expect KeyPress(Key key) {
    Expect e;
    e.key = key;
    return e;
}
Expect PadPress(GamepadButton button) {
    Expect e;
    e.pad = button;
    return e;
}
Expect Typed(std::string text) {
    Expect e;
    e.text = std::move(text);
    return e;
}

// The cursor and length are the start and length of the editing event, passed on unchanged.
Expect Composing(std::string text, int cursor, int length) {
    Expect e;
    e.composition = {std::move(text), cursor, length};
    return e;
}

struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    Expect expect;
    // By default a window point is one drawable pixel; a row overrides all four sizes to test
    // scaling.
    int windowW = 1920;
    int windowH = 1080;
    int drawableW = 1920;
    int drawableH = 1080;
};

TEST(SdlInputMapperTest, EventsReachInputOnceFromTheirRealDevice) {
    // A mouse position names a pixel, so y = 50 becomes 1080 - 1 - 50 = 1029. A finger is a point
    // on a continuous surface, so 0.25 of the height becomes 1080 - 270 = 810 with no 1 taken off.
    // At high density the point (100, 50) is first doubled to (200, 100), then flipped to 1079 -
    // 100 = 979.
    const Case cases[] = {
        {"real left click, rows flipped",
         {MouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 100, 50)},
         Click(0, 100, 1029)},
        {"right click", {MouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT, 0, 1079)}, Click(1, 0, 0)},
        {"click made up from a touch is dropped",
         {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 100, 50)},
         Nothing()},
        {"real finger", {Finger(SDL_FINGERDOWN, 7, 123456789012LL, 0.25f, 0.5f)}, TouchAt(480, 540)},
        {"finger made up from the mouse is dropped",
         {Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f)},
         Nothing()},
        {"touch and its made-up click count as one touch",
         {Finger(SDL_FINGERDOWN, 7, 1, 0.5f, 0.25f),
          MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 1, 960, 270)},
         TouchAt(960, 810)},
        {"click and its made-up finger count as one click",
         {MouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 960, 540),
          Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f)},
         Click(0, 960, 539)},
        {"high density: window points become drawable pixels",
         {MouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 100, 50)},
         Click(0, 200, 979),
         960,
         540,
         1920,
         1080},
        {"key press", {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A)}, KeyPress(Key::A)},
        {"escape", {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)}, KeyPress(Key::Escape)},
        {"digit zero sits after nine in SDL", {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_0)}, KeyPress(Key::Digit0)},
        {"auto-repeat is not a new press", {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_B, 1)}, Nothing()},
        {"typed text",
         {TextEvent("\xD8\xB4"
                    "a")},
         Typed("\xD8\xB4"
               "a")},
        {"composition shows, nothing is typed yet", {Editing("ni", 2, 0)}, Composing("ni", 2, 0)},
        {"long composition arrives whole",
         {LongEditing("zhongguorenmindaxuexuesheng shitang", 5, 3)},
         Composing("zhongguorenmindaxuexuesheng shitang", 5, 3)},
        {"committed text ends the composition",
         {Editing("ni", 2, 0), TextEvent("\xE4\xBD\xA0")},
         Typed("\xE4\xBD\xA0")},
        {"gamepad face button", {PadButton(SDL_CONTROLLER_BUTTON_A)}, PadPress(GamepadButton::South)},
        {"trigger pulled past the threshold",
         {PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000)},
         PadPress(GamepadButton::RightTrigger)},
        {"trigger barely touched", {PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 4000)}, Nothing()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputInjector reset;  // a clean Input for every row
        SdlInputMapper mapper;
        mapper.SetViewport(c.windowW, c.windowH, c.drawableW, c.drawableH);
        std::vector<PointerPress> presses;
        const uint64_t listener =
            Input::AddPressListener([&](const PointerPress& p) { presses.push_back(p); });
        // Apply must return true even for the events that are dropped.
        for (const SDL_Event& e : c.events) EXPECT_TRUE(mapper.Apply(e));
        // The listener writes to a vector of this row, so it is removed before the first ASSERT,
        // which could leave the test early.
        Input::RemovePressListener(listener);
        Input::NewFrame();
        const Expect& x = c.expect;
        // Each real press is reported once, with its own device; the made-up twin reports none.
        ASSERT_EQ(presses.size(), static_cast<size_t>((x.mouseDown >= 0) + x.touches));
        if (x.mouseDown >= 0) {
            EXPECT_EQ(presses[0].device, PointerDevice::Mouse);
            EXPECT_EQ(presses[0].button, x.mouseDown);
        }
        if (x.touches > 0) {
            EXPECT_EQ(presses[0].device, PointerDevice::Touchscreen);
        }
        // With no press expected, mouseDown is -1 and matches no button, so all three must be up.
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(Input::GetMouseButtonDown(b), b == x.mouseDown) << "button " << b;
        if (x.mouseDown >= 0) {
            EXPECT_EQ(Input::mousePosition().x, x.mouse.x);
            EXPECT_EQ(Input::mousePosition().y, x.mouse.y);
        }
        ASSERT_EQ(Input::touches().size(), static_cast<size_t>(x.touches));
        if (x.touches > 0) {
            EXPECT_EQ(Input::touches()[0].position.x, x.touch.x);
            EXPECT_EQ(Input::touches()[0].position.y, x.touch.y);
            EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
        }
        const auto keys = Input::keysDownThisFrame();
        if (x.key == Key::None) {
            EXPECT_TRUE(keys.empty());
        } else {
            ASSERT_EQ(keys.size(), 1u);
            EXPECT_EQ(keys[0], x.key);
        }
        for (int b = 0; b < kGamepadButtonCount; ++b) {
            const auto button = static_cast<GamepadButton>(b);
            // An empty optional equals no button, so rows without a pad press check that every
            // button is up.
            EXPECT_EQ(Input::GetGamepadButtonDown(button), x.pad == button) << "pad " << b;
        }
        EXPECT_EQ(Input::inputString(), x.text);
        EXPECT_EQ(Input::composition().text, x.composition.text);
        EXPECT_EQ(Input::composition().cursor, x.composition.cursor);
        EXPECT_EQ(Input::composition().length, x.composition.length);
    }
}

TEST(SdlInputMapperTest, TextInputAreaBecomesWholeWindowUnitsFromTheTop) {
    struct AreaCase {
        const char* name;
        int windowW, windowH, drawableW, drawableH;
        Rect screen;
        SDL_Rect expected;
    };
    // In the second row the edges are halved and then rounded outwards: x from 50.5 to 150.5
    // becomes 50 to 151, width 101. The top is 1080 - (979 + 51) = 50, giving 25, and the bottom
    // 101 gives 50.5, rounded to 51, so the height is 26.
    const AreaCase cases[] = {
        {"same units, rows flipped", 1920, 1080, 1920, 1080, {100, 980, 200, 50}, {100, 50, 200, 50}},
        {"high density, grown to whole points", 960, 540, 1920, 1080, {101, 979, 200, 51}, {50, 25, 101, 26}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        SdlInputMapper mapper;
        mapper.SetViewport(c.windowW, c.windowH, c.drawableW, c.drawableH);
        const SDL_Rect r = mapper.ToWindowRect(c.screen);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.w, c.expected.w);
        EXPECT_EQ(r.h, c.expected.h);
    }
}

TEST(SdlInputMapperTest, FingersKeepSmallIdsAcrossMovesAndFreeThemOnLift) {
    InputInjector reset;
    SdlInputMapper mapper;
    mapper.SetViewport(100, 100, 100, 100);
    // Too large for 32 bits, so the ids seen by Input cannot be plain copies of SDL's.
    const SDL_FingerID big = 0x7000000000001LL;
    mapper.Apply(Finger(SDL_FINGERDOWN, 3, big, 0.1f, 0.1f));
    mapper.Apply(Finger(SDL_FINGERDOWN, 3, big + 1, 0.9f, 0.9f));
    Input::NewFrame();
    ASSERT_EQ(Input::touches().size(), 2u);
    EXPECT_EQ(Input::touches()[0].fingerId, 0);
    EXPECT_EQ(Input::touches()[1].fingerId, 1);

    mapper.Apply(Finger(SDL_FINGERMOTION, 3, big, 0.2f, 0.1f));
    // Move and lift fall in one frame; the touch must show as ended at the place it moved to, 0.2
    // x 100 = 20.
    mapper.Apply(Finger(SDL_FINGERUP, 3, big, 0.2f, 0.1f));
    Input::NewFrame();
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(Input::touches()[0].position.x, 20);

    // A motion of a finger never seen going down is ignored; the freed slot goes to the next new finger.
    mapper.Apply(Finger(SDL_FINGERMOTION, 3, 99, 0.5f, 0.5f));
    mapper.Apply(Finger(SDL_FINGERDOWN, 3, 42, 0.5f, 0.5f));
    Input::NewFrame();
    ASSERT_EQ(Input::touches().size(), 2u);
    // The list is not sorted by id: the finger still down, id 1, comes first and the new one
    // follows with the freed id 0.
    EXPECT_EQ(Input::touches()[1].fingerId, 0);
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Began);
}

}  // namespace
}  // namespace engine
