/*
 * Polls the screen size and passes changes to a shared listener list. The last size seen is
 * static, so it serves both as the comparison value and as the answer to queries.
 */
#include "game/screens/ScreenResolutionWatcher.h"

#include "engine/input/Screen.h"

namespace game {

engine::ListenerList<engine::Vector2>& ScreenResolutionWatcher::OnResolutionChanged() {
    static engine::ListenerList<engine::Vector2> listeners;
    return listeners;
}

void ScreenResolutionWatcher::ResetForLoad() {
    OnResolutionChanged().RemoveAllListeners();
    current_ = {0, 0};
}

engine::Vector2 ScreenResolutionWatcher::ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

void ScreenResolutionWatcher::Raise() {
    if (OnResolutionChanged().listenerCount() > 0) OnResolutionChanged().Invoke(current_);
}

void ScreenResolutionWatcher::Awake() {
    current_ = ScreenSize();
}

void ScreenResolutionWatcher::Start() {
    // Listeners registered by now get the current size once, even though it has not changed since
    // Awake.
    if (OnResolutionChanged().listenerCount() == 0) return;
    current_ = ScreenSize();
    Raise();
}

void ScreenResolutionWatcher::Update() {
    const engine::Vector2 size = ScreenSize();
    if (size.x == current_.x && size.y == current_.y) return;
    // Stored before raising, so a listener that asks for the current resolution or aspect ratio
    // already gets the new one.
    current_ = size;
    Raise();
}

}  // namespace game
