#pragma once
// One HUD element that the screen manager slides in and out as screens change (the cash display, the
// clock, ...). It holds the position pair in force (where it rests when shown, and the offset that takes
// it off screen) and a table of pairs per screen that replaces it as screens change; the manager decides
// when it moves. Owns nothing; its rectangle and canvas group are its own object's.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "game/foundation/types/ScreenID.h"
#include "game/screens/UIElementState.h"
#include "game/screens/UIPosition.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class UIElement : public engine::Component {
public:
    static constexpr const char* kNoPositionWarning =
        "TopUIPosition: No position data found for screen found, please fill in a position data with "
        "ScreenID.Any";

    UIElementState state = UIElementState::Hidden;
    std::vector<ScreenID> visibleInScreen;
    engine::Vector2 visibleAnchorPosition;
    engine::Vector2 invisibleAnchorPositionOffset;
    std::vector<UIPosition> uIPositions;
    engine::RectTransform* rectTransform = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;

    // Takes the rectangle and canvas group of its own object.
    void Reset();

    // Start-up placement: a Hidden element goes to its hidden position, transparent and letting the
    // pointer through; any other state keeps its authored position and alpha.
    void Setup();
    // True when this screen's entry (else the Any entry) differs from the pair in force by more than
    // `epsilon` in either vector. A table of fewer than two entries never moves the element; a table with
    // neither entry logs a warning and answers false.
    bool DoesPositionChangeInScreen(ScreenID id, float epsilon) const;
    // Makes this screen's entry (else the Any entry) the pair in force without moving the element; with
    // neither (an empty table too) the pair stays, with a warning.
    void UpdateAnchoredPositionAndOffset(ScreenID id);

    // Whether `id` is one of the screens the element shows on.
    bool IsVisibleIn(ScreenID id) const;
    // The hidden position of the pair in force.
    engine::Vector2 HiddenAnchorPosition() const {
        return visibleAnchorPosition + invisibleAnchorPositionOffset;
    }
    // Alpha and pointer blocking together (shown: 1 and blocking; else 0 and not).
    void SetShown(bool shown);

private:
    // The entry for `id`, else the first Any entry, else nullptr.
    const UIPosition* FindPosition(ScreenID id) const;
};

}  // namespace game
