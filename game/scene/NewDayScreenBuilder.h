#pragma once
// Builds the new-day screen shown between days: a cream card over the dimmed city with the day's
// heading and the new-day button, whose label the game manager switches between "New day" and "Begin
// the day".
#include <functional>

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace game {

class AnimatedPanel;
class SceneBuilder;

class NewDayScreenBuilder {
public:
    static constexpr const char* kNewDayLabel = "NewDay/NewDay";
    static constexpr const char* kBeginDayLabel = "NewDay/BeginDay";

    struct Objects {
        AnimatedPanel* panel = nullptr;
        engine::Button* newDayButton = nullptr;
        engine::Text* newDayButtonText = nullptr;  // carries a localiser
    };

    // startDay: the new-day button (the day start with the advance rule).
    static Objects Build(SceneBuilder& builder, engine::Object& parent, std::function<void()> startDay);
};

}  // namespace game
