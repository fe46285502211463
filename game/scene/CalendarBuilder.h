#pragma once
// Builds the calendar: the popup (a dimmed layer over the screens with the season card, its coloured
// header, the 15-day grid and a close button) and the calendar button on the customer screen that opens
// it by hand, and hands the popup to the calendar manager. The new-day button opens it automatically.
namespace engine {
class Button;
class Object;
}  // namespace engine

namespace game {

class CalendarPanel;
class SceneBuilder;

class CalendarBuilder {
public:
    struct Objects {
        CalendarPanel* panel = nullptr;
        engine::Button* calendarButton = nullptr;
        engine::Button* closeButton = nullptr;
    };

    // The popup goes on popups, the button on the customer screen.
    static Objects Build(SceneBuilder& builder, engine::Object& popups, engine::Object& customerScreen);
};

}  // namespace game
