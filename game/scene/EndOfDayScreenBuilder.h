#pragma once
// Builds the end-of-day screen: a cream card over the dimmed city with the day's heading and the button
// that prepares the next day (the end-of-day panel's button). The totals and stars join it with the panel.
namespace engine {
class Button;
class Object;
}  // namespace engine

namespace game {

class AnimatedPanel;
class SceneBuilder;

class EndOfDayScreenBuilder {
public:
    struct Objects {
        AnimatedPanel* panel = nullptr;
        engine::Button* prepareButton = nullptr;
    };

    static Objects Build(SceneBuilder& builder, engine::Object& parent);
};

}  // namespace game
