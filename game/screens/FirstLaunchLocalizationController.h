#pragma once
// The language window that opens before the player's first day. It shows itself until the player has
// confirmed a language once (a flag in the stored preferences); the confirm button stores the chosen
// language and the flag, closes the window and shows the tutorial panel. The scene wires its objects.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Object;
}

namespace game {

class LanguageController;

class FirstLaunchLocalizationController : public engine::Component {
public:
    // Authored wiring; each may be left unset (nothing is shown or hidden through a missing object).
    engine::Object* localizationOptionPanel = nullptr;
    engine::Object* tutorialPanel = nullptr;
    LanguageController* languageController = nullptr;

    // Opens the window unless the player confirmed a language before (then only the window is hidden).
    void Start() override;
    // The confirm button: stores the language and the flag, hides the window, shows the tutorial panel.
    void OnSelectedLanguagePressed();

private:
    static std::string LanguageChosenKey();
};

}  // namespace game
