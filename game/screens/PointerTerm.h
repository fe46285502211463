#pragma once
// Words an invitation for the way the player points: the touch term ("Tap to start") after a touch or when
// there is no mouse, the mouse term ("Click to start") otherwise. It sets the term of the LocalizedText on
// its own object, only when the choice changes. Owns its two terms.
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class PointerTerm : public engine::Component {
public:
    std::string touchTerm;
    std::string mouseTerm;

    // Whether the touch wording fits.
    static bool UseTouchWording(bool mousePresent, bool lastPressWasTouch);

    void Start() override;
    void Update() override;

private:
    void Apply();

    bool lastPressWasTouch_ = false;
    std::optional<bool> shownTouch_;
};

}  // namespace game
