#pragma once
// Builds the city-selection screen (the current city's blurred backdrop, a title, one card per city with
// its picture, characters, day count, padlock and scrolling lock strips, and a back button), the looks of
// locked and unselected pictures, and the new-day screen's button that opens it.
namespace engine {
class Button;
class Object;
}  // namespace engine

namespace game {

class AnimatedPanel;
class GameManager;
class LocationPanel;
class SceneBuilder;

class CitySelectionBuilder {
public:
    struct Objects {
        AnimatedPanel* panel = nullptr;
        LocationPanel* locations = nullptr;
        engine::Button* citiesButton = nullptr;  // on the new-day screen
        engine::Button* backButton = nullptr;
    };

    // The screen goes on screens; the cities button on the new-day screen's panel; one card per city of
    // the game manager's location database.
    static Objects Build(SceneBuilder& builder, engine::Object& screens, engine::Object& newDayScreen,
                         const GameManager& game);
};

}  // namespace game
