/*
 * Gathers device events as they are fed and turns them into one steady snapshot per frame. Feed
 * calls write to the pending fields, and the first frame-bound read, through Current, has NewFrame
 * fold them in, so later reads in that frame agree and an event fed after the first read shows up
 * in the next frame. Press listeners are the exception: they are called straight from the feed.
 * Device flags, the text area and the clipboard bypass the frame as well. All of it lives in
 * static state without locks, so feeding and reading belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

namespace {

constexpr int kMouseButtons = 3;
// Frame counts start at 0, so this matches none of them and forces a fold on the first read after
// a reset.
constexpr int64_t kNoFrame = -1;

struct PendingTouch {
    int32_t fingerId;
    Vector2 position;
    bool down;
};

struct State {
    bool mouse = true, keyboard = true, gamepad = false, touchscreen = false;

    // Current frame.
    Vector2 mousePosition;
    std::array<bool, kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{};
    Vector2 scroll;
    std::vector<Touch> touches;
    std::array<bool, kKeyCount> keyHeld{}, keyDown{}, keyUp{};
    std::vector<Key> keysDown;
    std::array<bool, kGamepadButtonCount> padHeld{}, padDown{};
    std::string text;
    TextComposition composition;
    bool areaSet = false;
    Rect area;

    // Pushed since the last frame started.
    Vector2 pendingMouse;
    // Counts rather than flags, so that a press and a release between two frames are both
    // remembered.
    std::array<int, kMouseButtons> pendingPresses{}, pendingReleases{};
    Vector2 pendingScroll;
    std::vector<PendingTouch> pendingTouches;
    std::vector<std::pair<Key, bool>> pendingKeys;
    std::vector<std::pair<GamepadButton, bool>> pendingPad;
    std::string pendingText;
    TextComposition pendingComposition;
    bool compositionPending = false;

    // What the feeders have said is down, to tell a press starting from a repeat or a move.
    std::array<bool, kMouseButtons> fedMouseDown{};
    std::vector<int32_t> fedFingersDown;

    int64_t frame = kNoFrame;
    std::string clipboard;
    std::function<std::string()> clipboardGet;
    std::function<void(std::string_view)> clipboardSet;
};

State& S() {
    static State state;
    return state;
}

struct PressListeners {
    uint64_t nextId = 1;
    std::vector<std::pair<uint64_t, std::function<void(const PointerPress&)>>> list;
};

PressListeners& Listeners() {
    static PressListeners listeners;
    return listeners;
}

// Works on a copy, so a listener removed by an earlier one is still called for this press, and one
// added now waits for the next.
void NotifyPress(const PointerPress& press) {
    const auto calls = Listeners().list;  // a listener may add or remove listeners
    for (const auto& [id, listener] : calls) listener(press);
}

// Without a world the count stays at 0, so after the first read nothing more is folded in until
// NewFrame is called directly.
int64_t CurrentFrame() {
    World* world = World::CurrentOrNull();
    return world ? world->frameCount() : 0;
}

// The state read in this frame, with the pending events folded in on the frame's first read.
State& Current() {
    State& s = S();
    const int64_t frame = CurrentFrame();
    if (s.frame != frame) {
        s.frame = frame;
        Input::NewFrame();
    }
    return s;
}

// Guards the array indexing done with the cast value. Key 0 is refused, unlike button 0, which is
// a real gamepad button.
bool ValidKey(Key k) {
    return static_cast<int32_t>(k) > 0 && static_cast<int32_t>(k) < kKeyCount;
}
bool ValidPad(GamepadButton b) {
    return static_cast<int32_t>(b) >= 0 && static_cast<int32_t>(b) < kGamepadButtonCount;
}

// Matches only a touch that is still live. Finger 3 going down, up and down again within one frame
// therefore leaves two entries, one Ended and one Began.
void ApplyTouch(State& s, const PendingTouch& p) {
    auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) {
        return t.fingerId == p.fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    if (it == s.touches.end()) {
        // A release for a finger that isn't down has nothing to end and is dropped.
        if (!p.down) return;
        s.touches.push_back({p.fingerId, p.position, Vector2::zero(), TouchPhase::Began, true});
        return;
    }
    // Adds up over all the moves of a frame: from x 10 to 14 and then to 20 gives a delta of 10,
    // not 6.
    it->delta += p.position - it->position;
    it->position = p.position;
    if (!p.down) {
        // A tap that begins and ends in one frame reads as Ended here; its began flag stays true
        // and is what still shows the press.
        it->phase = TouchPhase::Ended;
    } else if (it->phase != TouchPhase::Began) {
        it->phase = TouchPhase::Moved;
    }
}

int CodePoints(std::string_view utf8) {
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a three-byte character
    // counts once.
    for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

void Input::NewFrame() {
    State& s = S();
    // Recorded here too, so a direct call counts as this frame's fold and the next read doesn't
    // fold again and wipe the edges.
    s.frame = CurrentFrame();
    // The pending position is not cleared, so the pointer stays where it was when no move arrives.
    s.mousePosition = s.pendingMouse;
    for (int b = 0; b < kMouseButtons; ++b) {
        const size_t i = static_cast<size_t>(b);
        s.mouseDown[i] = s.pendingPresses[i] > 0;
        s.mouseUp[i] = s.pendingReleases[i] > 0;
        // A press and a release inside one frame leave the button up, but both edges are seen.
        if (s.pendingPresses[i] > s.pendingReleases[i]) s.mouseHeld[i] = true;
        // With both counts at zero none of these tests fires, so a button held earlier stays held
        // through quiet frames.
        if (s.pendingReleases[i] > s.pendingPresses[i]) s.mouseHeld[i] = false;
        if (s.pendingPresses[i] > 0 && s.pendingPresses[i] == s.pendingReleases[i]) s.mouseHeld[i] = false;
        s.pendingPresses[i] = s.pendingReleases[i] = 0;
    }
    s.scroll = s.pendingScroll;
    s.pendingScroll = Vector2::zero();

    // Touches that ended last frame are gone; the rest are stationary until an event says otherwise.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.delta = Vector2::zero();
        t.began = false;
    }
    for (const PendingTouch& p : s.pendingTouches) ApplyTouch(s, p);
    s.pendingTouches.clear();

    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.keysDown.clear();
    for (auto [key, down] : s.pendingKeys) {
        const auto i = static_cast<size_t>(key);
        if (down) {
            // A repeated down for a held key makes no new edge. Down, up, down in one frame sets
            // both keyDown and keyUp and lists the key twice in keysDown.
            if (!s.keyHeld[i]) {
                s.keyDown[i] = true;
                s.keysDown.push_back(key);
            }
            s.keyHeld[i] = true;
        } else {
            if (s.keyHeld[i]) s.keyUp[i] = true;
            s.keyHeld[i] = false;
        }
    }
    s.pendingKeys.clear();

    s.padDown.fill(false);
    for (auto [button, down] : s.pendingPad) {
        const auto i = static_cast<size_t>(button);
        // Compared with the state left by the previous event, so this must come before padHeld is
        // overwritten.
        if (down && !s.padHeld[i]) s.padDown[i] = true;
        s.padHeld[i] = down;
    }
    s.pendingPad.clear();

    // Text lasts one frame: the old string becomes the pending buffer and is emptied, which also
    // reuses its storage.
    s.text.swap(s.pendingText);
    s.pendingText.clear();
    // Unlike text, a composition stays as it is until a new one is fed.
    if (s.compositionPending) {
        s.composition = s.pendingComposition;
        s.compositionPending = false;
    }
}

void Input::Reset() {
    State& s = S();
    // The clipboard backend is carried over the reset, and press listeners survive too because
    // they are kept outside State. Pending events and the internal clipboard text are lost.
    auto get = std::move(s.clipboardGet);
    auto set = std::move(s.clipboardSet);
    s = State();
    s.clipboardGet = std::move(get);
    s.clipboardSet = std::move(set);
}

bool Input::mousePresent() {
    return S().mouse;
}
bool Input::keyboardPresent() {
    return S().keyboard;
}
bool Input::gamepadPresent() {
    return S().gamepad;
}
bool Input::touchscreenPresent() {
    return S().touchscreen;
}

Vector2 Input::mousePosition() {
    return Current().mousePosition;
}
bool Input::GetMouseButton(int b) {
    return b >= 0 && b < kMouseButtons && Current().mouseHeld[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < kMouseButtons && Current().mouseDown[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < kMouseButtons && Current().mouseUp[static_cast<size_t>(b)];
}
Vector2 Input::mouseScrollDelta() {
    return Current().scroll;
}

std::span<const Touch> Input::touches() {
    // The span points into the live vector, which the next fold changes, so callers must copy
    // touches they want to keep past this frame.
    return Current().touches;
}

bool Input::primaryTouchPressed() {
    for (const Touch& t : Current().touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
    return false;
}

Vector2 Input::primaryTouchPosition() {
    const auto& touches = Current().touches;
    // New touches are appended, so the first live one is the one that has been down longest.
    for (const Touch& t : touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return t.position;
    // With only ended touches left, this still gives the point of release. No touches at all gives
    // zero, which looks like a touch at the origin; primaryTouchPressed tells them apart.
    return touches.empty() ? Vector2::zero() : touches.front().position;
}

bool Input::GetKey(Key k) {
    return ValidKey(k) && Current().keyHeld[static_cast<size_t>(k)];
}
bool Input::GetKeyDown(Key k) {
    return ValidKey(k) && Current().keyDown[static_cast<size_t>(k)];
}
bool Input::GetKeyUp(Key k) {
    return ValidKey(k) && Current().keyUp[static_cast<size_t>(k)];
}
std::span<const Key> Input::keysDownThisFrame() {
    return Current().keysDown;
}
bool Input::GetGamepadButton(GamepadButton b) {
    return ValidPad(b) && Current().padHeld[static_cast<size_t>(b)];
}
bool Input::GetGamepadButtonDown(GamepadButton b) {
    return ValidPad(b) && Current().padDown[static_cast<size_t>(b)];
}
std::string_view Input::inputString() {
    return Current().text;
}
const TextComposition& Input::composition() {
    return Current().composition;
}

bool Input::textInputArea(Rect& out) {
    // Leaves out untouched when no area is set, so the return value must be checked.
    if (S().areaSet) out = S().area;
    return S().areaSet;
}
void Input::SetTextInputArea(const Rect& screenRect) {
    S().area = screenRect;
    S().areaSet = true;
}
void Input::ClearTextInputArea() {
    S().areaSet = false;
}

std::string Input::GetClipboard() {
    State& s = S();
    // Once a getter is set, the text stored in State is no longer consulted.
    return s.clipboardGet ? s.clipboardGet() : s.clipboard;
}

void Input::SetClipboard(std::string_view text) {
    State& s = S();
    if (s.clipboardSet) {
        s.clipboardSet(text);
    } else {
        s.clipboard = text;
    }
}

void Input::SetClipboardBackend(std::function<std::string()> get, std::function<void(std::string_view)> set) {
    S().clipboardGet = std::move(get);
    S().clipboardSet = std::move(set);
}

void Input::SetDevicesPresent(bool mouse, bool keyboard, bool gamepad, bool touchscreen) {
    State& s = S();
    s.mouse = mouse;
    s.keyboard = keyboard;
    s.gamepad = gamepad;
    s.touchscreen = touchscreen;
}

void Input::FeedMouseMove(Vector2 position) {
    S().pendingMouse = position;
}

void Input::FeedMouseButton(int button, bool down) {
    if (button < 0 || button >= kMouseButtons) return;
    State& s = S();
    const auto b = static_cast<size_t>(button);
    auto& counter = down ? s.pendingPresses : s.pendingReleases;
    // Counts each event, even a repeated down, while fedMouseDown decides whether a new press
    // begins.
    ++counter[b];
    const bool starts = down && !s.fedMouseDown[b];
    s.fedMouseDown[b] = down;
    // Reports the last fed position, not the frame's, so a move must be fed before the press that
    // belongs to it.
    if (starts) NotifyPress({PointerDevice::Mouse, button, 0, s.pendingMouse});
}

void Input::FeedScroll(Vector2 delta) {
    S().pendingScroll += delta;
}

void Input::FeedTouch(int32_t fingerId, Vector2 position, bool down) {
    State& s = S();
    s.pendingTouches.push_back({fingerId, position, down});
    auto& fingers = s.fedFingersDown;
    const auto known = std::find(fingers.begin(), fingers.end(), fingerId);
    if (!down) {
        if (known != fingers.end()) fingers.erase(known);
        return;
    }
    // A down for a finger already known is a move: it is queued like the rest, but listeners are
    // not told again.
    if (known != fingers.end()) return;
    fingers.push_back(fingerId);
    NotifyPress({PointerDevice::Touchscreen, 0, fingerId, position});
}

uint64_t Input::AddPressListener(std::function<void(const PointerPress&)> listener) {
    PressListeners& l = Listeners();
    const uint64_t id = l.nextId++;
    l.list.emplace_back(id, std::move(listener));
    return id;
}

void Input::RemovePressListener(uint64_t id) {
    auto& list = Listeners().list;
    std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

void Input::FeedKey(Key key, bool down) {
    // Invalid keys must be stopped here, because NewFrame indexes its arrays with the queued
    // values unchecked.
    if (ValidKey(key)) S().pendingKeys.emplace_back(key, down);
}

void Input::FeedGamepadButton(GamepadButton button, bool down) {
    if (ValidPad(button)) S().pendingPad.emplace_back(button, down);
}

void Input::FeedText(std::string_view utf8) {
    State& s = S();
    s.pendingText.append(utf8);
    // Committed text ends the composition it came from; an empty string commits nothing and leaves
    // the composition alone.
    if (utf8.empty()) return;
    s.pendingComposition.text.clear();
    s.pendingComposition.cursor = s.pendingComposition.length = 0;
    s.compositionPending = true;
}

void Input::FeedComposition(std::string_view utf8, int cursor, int length) {
    State& s = S();
    TextComposition& c = s.pendingComposition;
    c.text.assign(utf8);
    const int count = CodePoints(utf8);
    // Both values are in code points, not bytes. The cursor is clamped first because the length
    // may only cover what follows it: 5 code points with cursor 3 and length 4 give a length of 2.
    c.cursor = std::clamp(cursor, 0, count);
    c.length = std::clamp(length, 0, count - c.cursor);
    s.compositionPending = true;
}

}  // namespace engine
