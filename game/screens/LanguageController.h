#pragma once
// Picks the game's language: at start-up from the player's stored choice, else from the device, else
// English, else the first language; steps through the enabled languages with the Next and Previous
// buttons and remembers the player's choice in the stored preferences. Its static operations are also
// called without an instance (the game manager applies the start-up language and asks whether the player
// ever chose one). Owns nothing; the languages belong to engine::Localization::Instance().
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class LanguageController : public engine::Component {
public:
    // Applies the start-up language at once, as the scene builds the controller.
    LanguageController();

    // Makes the stored language current when one with that code is enabled, else the device's choice.
    // Stores nothing: the start-up pick is not the player's choice. Nothing happens with no languages.
    static void ApplyStartupLanguage();
    // True once the player's choice of a language code is stored.
    static bool HasChosenLanguage();

    // Button handlers: the next (previous) enabled language, wrapping round, becomes current and is stored.
    void NextLanguage();
    void PreviousLanguage();
    // Stores the current language's code and saves the preferences; nothing when the name or code is empty.
    void SaveLanguage();

private:
    static std::string LanguageCodeKey();
    static std::string GetDeviceLanguageOrDefault(const std::vector<std::string>& languages);
    void Step(int direction);
};

}  // namespace game
