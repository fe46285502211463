#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

// Tint colours of a widget's states, multiplied into its target graphic.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

// Base of the widgets the player operates (buttons, toggles, sliders, input fields): whether it can be used
// now (its own flag and the canvas groups above), and the tint of its target graphic by state: normal,
// highlighted under the pointer, pressed, selected, disabled. Tints apply at once.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Usable now: enabled, interactable, and allowed by every canvas group above.
    bool IsInteractable() const;
    // The graphic tinted by state; until one is set, the graphic on the widget's own object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c);
    State currentState() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    // Called by the event system when the selection moves to or away from this object.
    virtual void OnSelect();
    virtual void OnDeselect();

    void OnEnable() override;
    void OnDisable() override;
    // Keeps the tint right when a canvas group above changes its interactable flag.
    void Update() override;

protected:
    bool isPointerInside() const { return inside_; }
    bool isPointerDown() const { return down_; }
    bool hasSelection() const { return selected_; }
    void ApplyTint();

private:
    bool interactable_ = true;
    Handle<Graphic> target_;
    bool targetSet_ = false;
    ColorBlock colors_;
    bool inside_ = false;
    bool down_ = false;
    bool selected_ = false;
    bool lastInteractable_ = true;
};

}  // namespace engine
