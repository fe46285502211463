#pragma once
// Builds the tutorial card (a dimmed screen with a panel: title ribbon, picture, page text, next and close
// buttons), authors the four tutorials (titles, pages with their pictures and texts, priorities) and puts
// the review button, which replays the completed tutorials, in the pause menu. The card sits under the
// other popups (the first launch's language window comes first); a review moves it over the pause menu.
#include <vector>

#include "game/day/TutorialStep.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace game {

class SceneBuilder;
class TutorialManager;
class TutorialUIController;

class TutorialCardBuilder {
public:
    struct Objects {
        TutorialUIController* card = nullptr;
        engine::Button* reviewButton = nullptr;  // may be absent
        std::vector<TutorialStep> steps;
    };

    // The card first on parent (the popups' layer, a child of the canvas) and the review button on the
    // pause menu's panel.
    static Objects Build(SceneBuilder& builder, engine::Object& parent, engine::Object* pauseMenuPanel,
                         TutorialManager& tutorials);
    // Hands the card, the steps and the review button to the tutorial queue.
    static void Wire(const Objects& card, TutorialManager& tutorials);
    // The four tutorials with their pictures.
    static std::vector<TutorialStep> Steps(SceneBuilder& builder);
};

}  // namespace game
