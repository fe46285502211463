#pragma once
// Builds the new-day screen shown between days: a cream card over the dimmed city with the day's
// heading and the new-day button, whose label the game manager switches between "New day" and "Begin
// the day"; the button opens the calendar, which starts the next day.

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace game {

class AnimatedPanel;
class GameManager;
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

    // Builds the screen on parent; its button starts the day with the advance rule.
    static Objects Build(SceneBuilder& builder, engine::Object& parent, GameManager& game);
    // Hands the button's label to the game manager's clock.
    static void Wire(const Objects& newDay, GameManager& game);
};

}  // namespace game
