#pragma once
// Builds the end-of-day screen: a cream card over the dimmed city with the day's heading, its stars, the
// four totals (sales, tips, supply cost, net) and the main button, and hands them to the end-of-day panel.
namespace engine {
class Button;
class CanvasGroup;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class AnimatedPanel;
class EndOfDayPanel;
class SceneBuilder;

class EndOfDayScreenBuilder {
public:
    static constexpr int kStars = 3;

    struct Objects {
        AnimatedPanel* panel = nullptr;
        engine::Button* prepareButton = nullptr;
        engine::Text* sales = nullptr;
        engine::Text* tips = nullptr;
        engine::Text* suppliesCost = nullptr;
        engine::Text* netIncome = nullptr;
        engine::RectTransform* stars[kStars] = {};
        engine::CanvasGroup* starGroups[kStars] = {};
    };

    static Objects Build(SceneBuilder& builder, engine::Object& parent);
    // Hands the screen's widgets to the panel.
    static void Wire(const Objects& screen, EndOfDayPanel& panel);
};

}  // namespace game
