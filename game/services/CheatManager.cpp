/*
 * Update drives a small state machine. While idle, it passes each frame to the keyboard and
 * gamepad trackers, which step an index through their fixed sequences. Finishing either one enters
 * an awaiting state in which CheckHold runs instead of the trackers, until the hold completes, is
 * released or times out. A completed hold calls TogglePanel, which builds the panel from the
 * registered entries if there is no canvas yet. Start fills that list, so it has to run before the
 * first opening.
 */
#include "game/services/CheatManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/day/GameManager.h"

namespace game {

namespace {

// The anchors sit on the parent's corners, so the offsets act as insets: {12, 12} with {-12, -12}
// leaves a margin of 12 on each side.
void Stretch(engine::Object& object, engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
    engine::RectTransform& rect = object.transform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
}

// The size is added to the span between the anchors: with x anchors 0 and 1, a width of 0 fills
// the parent and -80 makes it 80 narrower. Where the anchors coincide, it is the plain size.
void Place(engine::Object& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
           engine::Vector2 pivot, engine::Vector2 size, engine::Vector2 position) {
    engine::RectTransform& rect = object.transform();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

engine::Object* Child(const std::string& name, engine::Object& parent) {
    engine::Object* object = engine::Object::Create(name);
    object->SetParent(&parent, false);
    return object;
}

void StyleText(engine::Text& text, const std::string& content, float minSize, float maxSize) {
    text.SetText(content);
    text.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    text.SetColor(engine::Color::white());
    // Text lets the pointer through, so a press on a label reaches the button image behind it.
    text.SetRaycastTarget(false);
    text.SetEnableAutoSizing(true);
    text.SetAutoSizeRange(minSize, maxSize);
}

// A coloured button with its centred label.
engine::Button* AddButton(engine::Object& object, engine::Color color, const std::string& label,
                          std::function<void()> onClick) {
    object.AddComponent<engine::Image>()->SetColor(color);
    auto* button = object.AddComponent<engine::Button>();
    button->onClick().AddListener(std::move(onClick));
    engine::Object* text = Child("Label_Text", object);
    Stretch(*text, {12, 12}, {-12, -12});
    StyleText(*text->AddComponent<engine::Text>(), label, 14, 56);
    return button;
}

}  // namespace

// Entries keep their registration order, which becomes the order of the buttons. Labels are not
// checked for duplicates.
void CheatManager::RegisterCheat(std::string label, std::function<void()> action) {
    _cheatEntries.push_back({std::move(label), std::move(action)});
}

void CheatManager::Start() {
    // Each cheat asks for the game manager when pressed: a scene without one gets no crash.
    auto onGame = [](void (*action)(GameManager&)) {
        // The closure copies the function pointer, so it stays valid after Start returns. The
        // cheats passed in must capture nothing, or they would not convert to that pointer type.
        return [action] {
            if (GameManager* game = GameManager::Instance()) action(*game);
        };
    };
    // The settings' own reset: the save file goes, nothing is written back, the game quits.
    RegisterCheat("Reset Save & Quit", onGame([](GameManager& g) { g.ResetGameProgressAndQuit(); }));
    RegisterCheat("Add 1,000 Cash", onGame([](GameManager& g) { g.AddCashAmount(1000); }));
    RegisterCheat("Add 10,000 Cash", onGame([](GameManager& g) { g.AddCashAmount(10000); }));
    RegisterCheat("End Day", onGame([](GameManager& g) { g.EndDay(); }));
}

void CheatManager::Update() {
    const float now = engine::Time::unscaledTime();
    if (_sequenceState != SequenceState::Idle) {
        CheckHold(now);
        return;
    }
    TrackKeyboard(now);
    // The state is read again because TrackKeyboard may just have completed its sequence. Without
    // this, a gamepad sequence ending in the same frame would replace the keyboard hold.
    if (_sequenceState == SequenceState::Idle) TrackGamepad(now);
}

void CheatManager::TrackKeyboard(float now) {
    if (!engine::Input::keyboardPresent()) return;
    // The first key has no predecessor, so the timeout applies from index 1 on. A gap of exactly
    // the timeout still counts.
    if (_keyboardSequenceIndex > 0 && now - _keyboardSequenceLastInputTime > sequenceTimeoutSeconds) {
        _keyboardSequenceIndex = 0;
    }
    const auto pressed = engine::Input::keysDownThisFrame();
    // A frame without a new key press keeps the progress.
    if (pressed.empty()) return;
    const engine::Key expected = KeyboardActivationSequence[_keyboardSequenceIndex];
    // It is enough that the expected key is among those pressed this frame; extra keys do no harm,
    // and a frame advances one step at most. After Z, V, a second Z resets the index to 0 and is
    // itself not counted, so Z must be pressed once more.
    if (std::find(pressed.begin(), pressed.end(), expected) == pressed.end()) {
        _keyboardSequenceIndex = 0;  // a wrong key is not the start of a new attempt
        return;
    }
    _keyboardSequenceLastInputTime = now;
    // The index returns to 0 on the 13th key, before it could be used to read past the end of the
    // array.
    if (++_keyboardSequenceIndex == static_cast<int>(KeyboardActivationSequence.size())) {
        _keyboardSequenceIndex = 0;
        EnterAwaiting(SequenceState::AwaitingKeyboardHold, now);
    }
}

// Unlike the keyboard, a wrong button does not reset the progress: it is ignored, and the timeout
// runs on from the last correct button.
void CheatManager::TrackGamepad(float now) {
    if (!engine::Input::gamepadPresent()) return;
    if (_gamepadSequenceIndex > 0 && now - _gamepadSequenceLastInputTime > sequenceTimeoutSeconds) {
        _gamepadSequenceIndex = 0;
    }
    if (!engine::Input::GetGamepadButtonDown(GamepadActivationSequence[_gamepadSequenceIndex])) return;
    _gamepadSequenceLastInputTime = now;
    if (++_gamepadSequenceIndex == static_cast<int>(GamepadActivationSequence.size())) {
        _gamepadSequenceIndex = 0;
        EnterAwaiting(SequenceState::AwaitingGamepadHold, now);
    }
}

void CheatManager::EnterAwaiting(SequenceState state, float now) {
    _sequenceState = state;
    _awaitingHoldEnteredTime = now;
    _holdStartTime = -1;
    _isHoldKeyDown = false;
    engine::Log::Info(engine::Format(
        "Cheat sequence completed. Hold the activation input for {0:0.#}s to open the cheat panel.",
        holdActivationDurationSeconds));
}

void CheatManager::CheckHold(float now) {
    const bool keyboard = _sequenceState == SequenceState::AwaitingKeyboardHold;
    // Losing the device that completed the sequence cancels the wait.
    if (keyboard ? !engine::Input::keyboardPresent() : !engine::Input::gamepadPresent()) {
        ReturnToIdle();
        return;
    }
    // This reads the held state rather than a new press, so an input already down when the
    // sequence ends starts the hold on the next update.
    const bool down = keyboard ? engine::Input::GetKey(KeyboardHoldActivationKey)
                               : engine::Input::GetGamepadButton(GamepadHoldActivationButton);
    const bool started = _holdStartTime >= 0;
    // The wait limit applies until the hold starts. With the defaults, a hold begun after 9
    // seconds may still run its full 5.
    if (!started && now - _awaitingHoldEnteredTime > holdAwaitTimeoutSeconds) {
        ReturnToIdle();
        return;
    }
    if (down && started) {
        if (now - _holdStartTime >= holdActivationDurationSeconds) {
            // Going idle first means that keeping the input down cannot toggle the panel again;
            // the whole sequence is needed anew.
            ReturnToIdle();
            TogglePanel();
        }
    } else if (down) {
        _isHoldKeyDown = true;
        _holdStartTime = now;
    } else if (started) {
        ReturnToIdle();  // letting go early cancels
    }
}

// The sequence indexes are left alone: the completed one is already 0, and a partial one on the
// other device expires by its own timeout.
void CheatManager::ReturnToIdle() {
    _sequenceState = SequenceState::Idle;
    _isHoldKeyDown = false;
    _holdStartTime = -1;
}

void CheatManager::TogglePanel() {
    if (_isPanelOpen) {
        // The panel counts as closed even if the canvas object no longer exists.
        if (engine::Object* canvas = _canvasGameObject.Get()) canvas->SetActive(false);
        _isPanelOpen = false;
        return;
    }
    if (!_canvasGameObject) BuildPanel();
    _canvasGameObject->SetActive(true);
    _isPanelOpen = true;
}

void CheatManager::BuildPanel() {
    engine::Object* canvasObject = Child("Cheat_Canvas", gameObject());
    canvasObject->AddComponent<engine::Canvas>()->SetSortingOrder(32000);
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    // Buttons need an event system to receive presses, so one is added when the scene has none,
    // and an existing one is kept.
    if (engine::EventSystem::current() == nullptr) {
        Child("CheatManager_EventSystem", gameObject())->AddComponent<engine::EventSystem>();
    }

    engine::Object* panel = Child("Cheat_Panel", *canvasObject);
    Stretch(*panel, {0, 0}, {0, 0});
    panel->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.85f});

    engine::Object* title = Child("Title_Text", *panel);
    Place(*title, {0, 1}, {1, 1}, {0.5f, 1}, {0, 140}, {0, -20});
    StyleText(*title->AddComponent<engine::Text>(), "Developer Cheats", 24, 96);

    engine::Object* grid = Child("Cheats_GridLayout", *panel);
    // The insets of 180 clear the title and the close button, which each take up 20 + 140 = 160 at
    // their edge.
    Stretch(*grid, {40, 180}, {-40, -180});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize({480, 140});
    layout->SetSpacing({20, 20});
    layout->SetPadding({20, 20, 20, 20});
    layout->SetStartCorner(engine::GridLayoutGroup::Corner::UpperLeft);
    layout->SetStartAxis(engine::GridLayoutGroup::Axis::Horizontal);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(2);
    for (size_t i = 0; i < _cheatEntries.size(); ++i) {
        engine::Object* button = Child(engine::Format("Cheat{0}_Button", i), *grid);
        // The action is copied into the button, so later changes to the list do not affect it.
        AddButton(*button, {0.2f, 0.4f, 0.8f, 1}, _cheatEntries[i].label, _cheatEntries[i].action);
    }

    engine::Object* close = Child("Close_Button", *panel);
    Place(*close, {0, 0}, {1, 0}, {0.5f, 0}, {-80, 140}, {0, 20});
    // The listener holds a handle instead of a bare pointer, so a press after the manager is gone
    // does nothing. The open check makes this button close the panel and never open it.
    engine::Handle<CheatManager> self(this);
    AddButton(*close, {0.7f, 0.2f, 0.2f, 1}, "Close", [self] {
        if (self && self->_isPanelOpen) self->TogglePanel();
    });
    _canvasGameObject = canvasObject;
}

}  // namespace game
