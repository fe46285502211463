/*
 * Chooses one of the enabled language names and makes it current in the localisation service,
 * which holds the selection; this class keeps no state of its own. Constructing it runs the
 * start-up pick, which tries the saved code, then the device. The two button handlers share one
 * stepping routine that also saves. What is saved is the language's code, while the service is
 * switched by name, so each path translates between the two.
 */
#include "game/screens/LanguageController.h"

#include <algorithm>

#include "engine/localization/Localization.h"
#include "engine/platform/Preferences.h"
#include "game/foundation/runtime/BuildEnvironmentInfo.h"

namespace game {

using engine::Localization;
using engine::Preferences;

LanguageController::LanguageController() {
    ApplyStartupLanguage();
}

std::string LanguageController::LanguageCodeKey() {
    return BuildEnvironmentInfo::PreferenceKey("LanguageCode_");
}

void LanguageController::ApplyStartupLanguage() {
    Localization& localization = Localization::Instance();
    const std::vector<std::string> languages = localization.EnabledLanguages();
    if (languages.empty()) return;
    const std::string stored = Preferences::GetString(LanguageCodeKey(), "");
    if (!stored.empty()) {
        for (const std::string& name : languages) {
            // A saved code that matches no enabled language falls through to the device's choice
            // and stays stored.
            if (localization.GetLanguageCode(name) == stored) {
                localization.SetCurrentLanguage(name);
                return;
            }
        }
    }
    localization.SetCurrentLanguage(GetDeviceLanguageOrDefault(languages));
}

bool LanguageController::HasChosenLanguage() {
    return !Preferences::GetString(LanguageCodeKey(), "").empty();
}

std::string LanguageController::GetDeviceLanguageOrDefault(const std::vector<std::string>& languages) {
    const Localization& localization = Localization::Instance();
    const std::string deviceName = localization.DeviceLanguageName();
    // The device's language name is tried before its code, and an empty name or code skips its
    // test. Whatever is returned is an element of the list.
    if (!deviceName.empty() && std::find(languages.begin(), languages.end(), deviceName) != languages.end()) {
        return deviceName;
    }
    const std::string deviceCode = localization.DeviceLanguageCode();
    if (!deviceCode.empty()) {
        for (const std::string& name : languages) {
            if (localization.GetLanguageCode(name) == deviceCode) return name;
        }
    }
    if (std::find(languages.begin(), languages.end(), "English") != languages.end()) return "English";
    // Needs a non-empty list; the caller has already returned when there are no languages.
    return languages.front();
}

void LanguageController::NextLanguage() {
    Step(1);
}

void LanguageController::PreviousLanguage() {
    Step(-1);
}

void LanguageController::Step(int direction) {
    Localization& localization = Localization::Instance();
    const std::vector<std::string> languages = localization.EnabledLanguages();
    if (languages.empty()) return;
    const auto found = std::find(languages.begin(), languages.end(), localization.CurrentLanguage());
    const int count = static_cast<int>(languages.size());
    // A current language missing from the list counts as index 0, so Next then picks the second
    // language, not the first.
    const int index = found == languages.end() ? 0 : static_cast<int>(found - languages.begin());
    // Adding the count keeps the remainder from going negative: with three languages, stepping
    // back from index 0 gives (0 - 1 + 3) % 3 = 2, the last one.
    localization.SetCurrentLanguage(languages[static_cast<size_t>((index + direction + count) % count)]);
    SaveLanguage();
}

void LanguageController::SaveLanguage() {
    const Localization& localization = Localization::Instance();
    const std::string& name = localization.CurrentLanguage();
    const std::string code = localization.GetLanguageCode(name);
    // An empty code must not be written, because an empty stored value reads as no choice made.
    if (name.empty() || code.empty()) return;
    Preferences::SetString(LanguageCodeKey(), code);
    Preferences::Save();
}

}  // namespace game
