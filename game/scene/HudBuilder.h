#pragma once
// Builds the HUD that stays on the canvas across screens: the cash pill (coin and amount), the clock
// pill (dial, time and the day's number) and the pause button. Each is a HUD element of the screen
// manager with the screens it shows on and its position table; hidden ones wait above the top edge.
// Also holds the template of the floating cash amount.
#include <functional>
#include <memory>

namespace engine {
class Button;
class Font;
class Object;
class RectTransform;
class Text;
struct Prefab;
}  // namespace engine

namespace game {

class SceneBuilder;
class UIElement;

class HudBuilder {
public:
    struct Objects {
        UIElement* cash = nullptr;
        engine::Text* cashText = nullptr;
        engine::RectTransform* cashRectTransform = nullptr;
        UIElement* clock = nullptr;
        engine::Text* timeText = nullptr;
        engine::Text* calendarDateText = nullptr;
        UIElement* pause = nullptr;
        engine::Button* pauseButton = nullptr;
    };

    // pause: the pause button (opens the pause menu).
    static Objects Build(SceneBuilder& builder, engine::Object& parent, std::function<void()> pause);

    // The floating amount that rises where cash is earned or spent: a bold text with a canvas group on
    // one object. Lives for the whole run (the pool keeps its clones by it).
    static const engine::Prefab& CashParticlePrefab();
    // The bold font its clones use; Build sets it to the builder's.
    static std::shared_ptr<engine::Font>& CashParticleFont();
};

}  // namespace game
