/*
 * Chooses at start between the language window and going straight on, by a stored flag that the
 * confirm button sets.
 */
#include "game/screens/FirstLaunchLocalizationController.h"

#include "engine/core/Object.h"
#include "engine/platform/Preferences.h"
#include "game/foundation/runtime/BuildEnvironmentInfo.h"
#include "game/screens/LanguageController.h"

namespace game {

namespace {
void SetActive(engine::Object* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}
}  // namespace

std::string FirstLaunchLocalizationController::LanguageChosenKey() {
    return BuildEnvironmentInfo::PreferenceKey("LocalizationChosen_");
}

void FirstLaunchLocalizationController::Start() {
    // A flag never stored reads as 0, so a fresh install opens the window.
    if (engine::Preferences::GetInt(LanguageChosenKey(), 0) != 1) {
        SetActive(localizationOptionPanel, true);
        SetActive(tutorialPanel, false);
    } else {
        // The tutorial panel is left in whatever state the scene gave it.
        SetActive(localizationOptionPanel, false);
    }
}

void FirstLaunchLocalizationController::OnSelectedLanguagePressed() {
    if (languageController != nullptr) languageController->SaveLanguage();
    // Set even when no language controller is wired, so the window does not return on the next
    // start.
    engine::Preferences::SetInt(LanguageChosenKey(), 1);
    engine::Preferences::Save();
    SetActive(localizationOptionPanel, false);
    SetActive(tutorialPanel, true);
}

}  // namespace game
