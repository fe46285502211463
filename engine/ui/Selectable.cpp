/*
 * Pointer and selection events each set a flag and call ApplyTint, which derives the state from
 * all flags and colours the target graphic. No state is stored, so overlapping events cannot leave
 * it out of step. Update covers changes that arrive without an event, by comparing usability with
 * the value ApplyTint last saw.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Selectable::targetGraphic() const {
    // Once a target has been set, even to nullptr, the widget's own graphic is no longer used.
    return targetSet_ ? target_.Get() : gameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    target_ = g;
    targetSet_ = true;
    ApplyTint();
}

void Selectable::SetColors(const ColorBlock& c) {
    colors_ = c;
    ApplyTint();
}

// The order is the priority. Pressing and sliding off drops Pressed to Selected or Normal, and
// sliding back restores it while the pointer is still down.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (down_ && inside_) return State::Pressed;
    if (selected_) return State::Selected;
    if (inside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyTint() {
    // Recorded before the target check, so Update does not retry every frame when there is no
    // graphic.
    lastInteractable_ = IsInteractable();
    Graphic* target = targetGraphic();
    if (!target) return;
    Color c;
    switch (currentState()) {
        case State::Highlighted:
            c = colors_.highlightedColor;
            break;
        case State::Pressed:
            c = colors_.pressedColor;
            break;
        case State::Selected:
            c = colors_.selectedColor;
            break;
        case State::Disabled:
            c = colors_.disabledColor;
            break;
        default:
            c = colors_.normalColor;
            break;
    }
    target->SetTint(c * colors_.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData&) {
    down_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    down_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    inside_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    inside_ = false;
    ApplyTint();
}

void Selectable::OnSelect() {
    selected_ = true;
    ApplyTint();
}

void Selectable::OnDeselect() {
    selected_ = false;
    ApplyTint();
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    inside_ = down_ = selected_ = false;
    // Sets the normal colour directly, since ApplyTint would choose the disabled one for a
    // component that is not enabled.
    if (Graphic* target = targetGraphic()) target->SetTint(colors_.normalColor * colors_.colorMultiplier);
}

void Selectable::Update() {
    if (IsInteractable() != lastInteractable_) ApplyTint();
}

}  // namespace engine
