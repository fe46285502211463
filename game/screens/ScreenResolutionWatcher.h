#pragma once
// Watches the screen's size every frame and tells static listeners when it changes (a rotation, a
// resized window). Its state is shared by every copy and lives for the run; the game resets it when it
// loads, before any scene object exists.
#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Vector2.h"

namespace game {

class ScreenResolutionWatcher : public engine::Component {
public:
    // Raised with the new size (width, height in pixels).
    static engine::ListenerList<engine::Vector2>& OnResolutionChanged();
    static engine::Vector2 CurrentResolution() { return current_; }
    // Width over height of the last size seen, or 0 when the height is 0 or less.
    static float CurrentAspectRatio() { return current_.y > 0 ? current_.x / current_.y : 0.0f; }
    // No listeners, size (0, 0): the state at application load.
    static void ResetForLoad();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static engine::Vector2 ScreenSize();
    static void Raise();

    static inline engine::Vector2 current_{0, 0};
};

}  // namespace game
