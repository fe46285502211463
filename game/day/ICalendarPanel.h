#pragma once

namespace game {

// The calendar popup the calendar manager forwards to. Implemented by the panels' calendar popup.
class ICalendarPanel {
public:
    virtual ~ICalendarPanel() = default;
    // The automatic popup that starts the next day with its day event.
    virtual void OpenPanel() = 0;
    virtual void OpenPanelOrRedirect() = 0;
    // True while the player has the popup open by hand.
    virtual bool IsOpenManually() const = 0;
};

}  // namespace game
