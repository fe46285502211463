#pragma once
// Builds the HUD that stays on the canvas across screens: the cash pill (coin and amount), the clock
// pill (dial, time and the day's number) and the pause button. Each is a HUD element of the screen
// manager with the screens it shows on and its position table; hidden ones wait above the top edge.
// Also holds the template of the floating cash amount. It wires the clock texts, the cash display and
// the floating amount into the game manager, and the pause button to the pause menu.
#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "game/foundation/types/ScreenID.h"
#include "game/screens/UIElementState.h"
#include "game/screens/UIPosition.h"

namespace engine {
class Button;
class Font;
class Object;
class RectTransform;
class Text;
struct Prefab;
}  // namespace engine

namespace game {

class GameManager;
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
        const engine::Prefab* cashParticlePrefab = nullptr;  // the floating amount's template
        engine::RectTransform* canvas = nullptr;             // where floating amounts rise by default
    };

    // Builds the HUD on parent (the canvas) and wires it into the game manager.
    static Objects Build(SceneBuilder& builder, engine::Object& parent, GameManager& game);
    // Hands the HUD's texts, cash display and floating amount to the game manager.
    static void Wire(const Objects& hud, GameManager& game);

    // A HUD element on object (which gets a canvas group) in the given state, shown on those screens,
    // with its position pair in force and its table of pairs per screen.
    static UIElement* Element(engine::Object& object, UIElementState state, std::vector<ScreenID> screens,
                              std::vector<UIPosition> table, engine::Vector2 visible, engine::Vector2 offset);

    // The floating amount that rises where cash is earned or spent: a bold text with a canvas group on
    // one object. Lives for the whole run (the pool keeps its clones by it).
    static const engine::Prefab& CashParticlePrefab();
    // The bold font its clones use; Build sets it to the builder's.
    static std::shared_ptr<engine::Font>& CashParticleFont();
};

}  // namespace game
