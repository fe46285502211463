/*
 * Routes SDL events into the engine's Input feed. Apply is the entry point: it switches on the
 * event type, converts positions with the sizes SetViewport stored, translates codes through the
 * lookup functions, and keeps just enough state to give fingers steady slots and to turn trigger
 * travel into presses and releases. SetViewport has to follow every change of window size, since
 * both the event scaling and the reverse mapping in ToWindowRect read those sizes.
 * SyncTextInputArea works the other way round: it reads the text field's place from Input and
 * hands it to SDL.
 */
#include "engine/sdl/SdlInputMapper.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/input/Input.h"

namespace engine {

namespace {
// Trigger travel past which a trigger counts as pressed (and below which it counts as released again).
constexpr int kTriggerDown = 16000;
// Between the two thresholds a trigger keeps its state, so one resting near either of them does
// not flicker.
constexpr int kTriggerUp = 8000;

// The numbering is not SDL's, which counts middle before right. Other buttons give -1, and Apply
// then feeds the pointer's position but no press.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

// Each stored size stays at least 1, so the scale divisions in Apply and ToWindowRect never divide
// by zero. A missing drawable size takes the window's, which makes that axis's scale 1.
void SdlInputMapper::SetViewport(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    windowWidth_ = windowWidth > 0 ? windowWidth : 1;
    windowHeight_ = windowHeight > 0 ? windowHeight : 1;
    drawableWidth_ = drawableWidth > 0 ? drawableWidth : windowWidth_;
    drawableHeight_ = drawableHeight > 0 ? drawableHeight : windowHeight_;
}

// Rounds the near edges down and the far edges up, then takes the size from the rounded edges so
// the result still covers the field. With a 1920x1080 drawable in a 960x540 window, x 101 and
// width 50 span 50.5 to 75.5, which becomes x 50 and width 26.
SDL_Rect SdlInputMapper::ToWindowRect(const Rect& screen) const {
    const float sx = static_cast<float>(windowWidth_) / static_cast<float>(drawableWidth_);
    const float sy = static_cast<float>(windowHeight_) / static_cast<float>(drawableHeight_);
    // yMax is the upper edge when y grows upward, so this is its distance down from the drawable's
    // top.
    const float top = static_cast<float>(drawableHeight_) - screen.yMax();
    const int x0 = static_cast<int>(std::floor(screen.x * sx)),
              x1 = static_cast<int>(std::ceil(screen.xMax() * sx));
    const int y0 = static_cast<int>(std::floor(top * sy)),
              y1 = static_cast<int>(std::ceil((top + screen.height) * sy));
    return {x0, y0, x1 - x0, y1 - y0};
}

void SdlInputMapper::SyncTextInputArea() {
    Rect area;
    if (!Input::textInputArea(area)) {
        areaSent_ = false;  // the next field is announced even where this one was
        return;
    }
    SDL_Rect r = ToWindowRect(area);
    // Compared after rounding to window units: a resize that moves the mapped rectangle is sent
    // even when the field itself stood still.
    if (areaSent_ && SDL_RectEquals(&r, &sentArea_)) return;
    SDL_SetTextInputRect(&r);
    sentArea_ = r;
    areaSent_ = true;
}

// Scancodes name key positions, so the result does not follow the keyboard layout. The range
// arithmetic needs A to Z, Digit1 to Digit9 and F1 to F12 to be consecutive in Key, as they are in
// SDL: the scancode for C is two past A and gives Key::A + 2.
Key SdlInputMapper::KeyFor(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
    // SDL lists 1..9 then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (scancode - SDL_SCANCODE_1));
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (scancode - SDL_SCANCODE_F1));
    switch (scancode) {
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
            return Key::Enter;
        case SDL_SCANCODE_KP_ENTER:
            return Key::NumpadEnter;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;  // Android's back button acts as Escape
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_LEFT:
            return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return Key::RightArrow;
        case SDL_SCANCODE_UP:
            return Key::UpArrow;
        case SDL_SCANCODE_DOWN:
            return Key::DownArrow;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_GRAVE:
            return Key::Backquote;
        case SDL_SCANCODE_MINUS:
            return Key::Minus;
        case SDL_SCANCODE_EQUALS:
            return Key::Equals;
        default:
            return Key::None;
    }
}

// Face buttons map by position, so SDL's A is South whatever the pad prints on it. On false `out`
// is left unwritten and must not be read. The triggers are missing here because SDL reports them
// as axes; Trigger handles those.
bool SdlInputMapper::ButtonFor(int b, GamepadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            out = GamepadButton::South;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = GamepadButton::East;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = GamepadButton::West;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = GamepadButton::North;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = GamepadButton::Select;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            out = GamepadButton::LeftStick;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            out = GamepadButton::RightStick;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = GamepadButton::DpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = GamepadButton::DpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = GamepadButton::DpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = GamepadButton::DpadRight;
            return true;
        default:
            return false;
    }
}

// Searches the whole table for the finger before claiming, because a free slot may come before the
// one it already holds. If fingers take slots 0 and 1 and the first lifts, the second keeps 1 and
// the next new finger gets 0. Returns -1 for an unknown finger without `claim`, or when the table
// is full.
int SdlInputMapper::FingerSlot(int64_t touchId, int64_t fingerId, bool claim) {
    int freeSlot = -1;
    for (size_t i = 0; i < fingers_.size(); ++i) {
        const Finger& f = fingers_[i];
        if (f.used && f.touchId == touchId && f.fingerId == fingerId) return static_cast<int>(i);
        if (!f.used && freeSlot < 0) freeSlot = static_cast<int>(i);
    }
    if (!claim || freeSlot < 0) return -1;
    fingers_[static_cast<size_t>(freeSlot)] = {touchId, fingerId, true};
    return freeSlot;
}

// `held` is the caller's stored state for that trigger, and Input hears only of changes. Going 0,
// 17000, 12000, 7000, 12000 feeds a press at 17000 and a release at 7000; the last 12000 is too
// low to press again.
void SdlInputMapper::Trigger(GamepadButton button, int axisValue, bool& held) {
    const bool now = held ? axisValue > kTriggerUp : axisValue > kTriggerDown;
    if (now == held) return;
    held = now;
    Input::FeedGamepadButton(button, now);
}

bool SdlInputMapper::Apply(const SDL_Event& e) {
    const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    // Pixel rows count down from the top in SDL and up from the bottom here.
    auto mousePoint = [&](int x, int y) {
        // The extra 1 makes the top row the highest pixel index: in a drawable 1080 high, y 0
        // becomes 1079.
        return Vector2(static_cast<float>(x) * sx,
                       static_cast<float>(drawableHeight_) - 1 - static_cast<float>(y) * sy);
    };
    // SDL gives touch positions as fractions of the window, so they scale by the drawable size
    // directly, without sx and sy.
    auto touchPoint = [&](float x, float y) {
        return Vector2(x * static_cast<float>(drawableWidth_), (1 - y) * static_cast<float>(drawableHeight_));
    };
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) Input::FeedMouseMove(mousePoint(e.motion.x, e.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            const int button = MouseButton(e.button.button);
            // The position goes in before the button, so Input has the place of the click when the
            // press arrives.
            Input::FeedMouseMove(mousePoint(e.button.x, e.button.y));
            if (button >= 0) Input::FeedMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            Input::FeedScroll({e.wheel.preciseX, e.wheel.preciseY});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            const bool down = e.type != SDL_FINGERUP;
            // Only a finger going down may claim a slot; motion and lift must find the one it
            // already has.
            const int slot = FingerSlot(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) return true;  // more fingers than slots, or a finger we never saw go down
            Input::FeedTouch(slot, touchPoint(e.tfinger.x, e.tfinger.y), down);
            // Freed only after the lift was fed, since Input knows the finger by this slot number.
            if (!down) fingers_[static_cast<size_t>(slot)].used = false;
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return true;  // held state already covers auto-repeat
            const Key key = KeyFor(e.key.keysym.scancode);
            if (key != Key::None) Input::FeedKey(key, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT:
            Input::FeedText(e.text.text);
            return true;
        case SDL_TEXTEDITING:
            Input::FeedComposition(e.edit.text, e.edit.start, e.edit.length);
            return true;
        case SDL_TEXTEDITING_EXT:
            Input::FeedComposition(e.editExt.text ? e.editExt.text : "", e.editExt.start, e.editExt.length);
            // Freed after FeedComposition has read it. The event still holds the old pointer, so
            // the same event must not be applied twice.
            SDL_free(e.editExt.text);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            GamepadButton b;
            if (ButtonFor(e.cbutton.button, b))
                Input::FeedGamepadButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT)
                Trigger(GamepadButton::LeftTrigger, e.caxis.value, leftTrigger_);
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
                Trigger(GamepadButton::RightTrigger, e.caxis.value, rightTrigger_);
            // Stick motion ends here too: it counts as an input event but feeds nothing.
            return true;
        default:
            return false;
    }
}

}  // namespace engine
