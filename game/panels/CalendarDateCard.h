#pragma once
// One day cell of the calendar grid: its outline, card, the two circling markers of today, the event or
// tick icon and the day number. The widgets are the cell template's.
#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CalendarDateCard : public engine::Component {
public:
    engine::Image* outlineImage = nullptr;
    engine::Image* cardImage = nullptr;
    engine::Image* markerImage1 = nullptr;
    engine::Image* markerImage2 = nullptr;
    engine::Image* iconImage = nullptr;
    engine::Text* dayNumberText = nullptr;

    engine::Image* OutlineImage() const { return outlineImage; }
    engine::Image* CardImage() const { return cardImage; }
    engine::Image* MarkerImage1() const { return markerImage1; }
    engine::Image* MarkerImage2() const { return markerImage2; }
    engine::Image* IconImage() const { return iconImage; }
    engine::Text* DayNumberText() const { return dayNumberText; }
};

}  // namespace game
