#pragma once
// Builds the first-launch language window: a popup that shows the current language's own name between
// previous and next arrows and a confirm button. It starts inactive and transparent; the game manager
// fades it in on the first tap of a new game (the window is wired into it) and out on the confirm.

namespace engine {
class CanvasGroup;
class Object;
}  // namespace engine

namespace game {

class FirstLaunchLocalizationController;
class GameManager;
class LanguageController;
class SceneBuilder;

class LanguageWindowBuilder {
public:
    struct Objects {
        engine::CanvasGroup* window = nullptr;  // the window's canvas group, on its inactive root
        LanguageController* languageController = nullptr;
        FirstLaunchLocalizationController* firstLaunch = nullptr;
    };

    static Objects Build(SceneBuilder& builder, engine::Object& parent, GameManager& game);
    // Hands the window to the game manager's start-up.
    static void Wire(const Objects& languageWindow, GameManager& game);
};

}  // namespace game
