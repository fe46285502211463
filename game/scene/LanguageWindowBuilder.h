#pragma once
// Builds the first-launch language window: a popup that shows the current language's own name between
// previous and next arrows and a confirm button. It starts inactive and transparent; the game manager
// fades it in on the first tap of a new game.
#include <functional>

namespace engine {
class CanvasGroup;
class Object;
}  // namespace engine

namespace game {

class FirstLaunchLocalizationController;
class LanguageController;
class SceneBuilder;

class LanguageWindowBuilder {
public:
    struct Objects {
        engine::CanvasGroup* window = nullptr;  // the window's canvas group, on its inactive root
        LanguageController* languageController = nullptr;
        FirstLaunchLocalizationController* firstLaunch = nullptr;
    };

    // hide: fades the window out after the player confirmed; buttonSound: every tap on its buttons.
    static Objects Build(SceneBuilder& builder, engine::Object& parent, std::function<void()> hide,
                         std::function<void()> buttonSound);
};

}  // namespace game
