/*
 * Each frame notes which kind of press came last, then derives the wording from that and from
 * whether a mouse exists.
 */
#include "game/screens/PointerTerm.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/localization/LocalizedText.h"

namespace game {

bool PointerTerm::UseTouchWording(bool mousePresent, bool lastPressWasTouch) {
    return !mousePresent || lastPressWasTouch;
}

void PointerTerm::Start() {
    Apply();
}

void PointerTerm::Update() {
    // Touch wins when a frame has both; a frame with neither keeps the last answer.
    if (!engine::Input::touches().empty()) {
        lastPressWasTouch_ = true;
    } else if (engine::Input::GetMouseButtonDown(0)) {
        lastPressWasTouch_ = false;
    }
    Apply();
}

void PointerTerm::Apply() {
    const bool touch = UseTouchWording(engine::Input::mousePresent(), lastPressWasTouch_);
    // The optional starts empty and so equals neither true nor false, which makes the first call
    // always set a term.
    if (shownTouch_ == touch) return;
    shownTouch_ = touch;
    if (auto* localiser = gameObject().GetComponent<engine::LocalizedText>())
        localiser->SetTerm(touch ? touchTerm : mouseTerm);
}

}  // namespace game
