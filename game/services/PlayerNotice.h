#pragma once
// A short message on screen: shows the translation of a localisation term on its own object for a few
// seconds, then hides (the pause menu stops the day clock, not the frame time). A newer notice replaces the
// one on show and starts the time again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TimerHandle.h"
#include "engine/localization/LocalizedText.h"

namespace game {

class PlayerNotice : public engine::Component {
public:
    static constexpr float kShowSeconds = 3.0f;

    // The term's localiser of the text on the notice's object (or a child of it).
    engine::Handle<engine::LocalizedText> message;

    void Show(const std::string& term);
    const std::string& shownTerm() const { return shownTerm_; }

private:
    engine::TimerHandle hide_;
    std::string shownTerm_;
};

}  // namespace game
