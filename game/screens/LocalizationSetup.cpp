/*
 * Connects the Kurdish line fixer to the localisation service, then has the service load its
 * tables and passes its result back.
 */
#include "game/screens/LocalizationSetup.h"

#include "engine/localization/Localization.h"
#include "game/screens/KurdishRTLFixer.h"

namespace game {

void LocalizationSetup::InstallKurdishFix(engine::Localization& localization) {
    localization.lineFixer().SetMappedLanguageHook("ku", &KurdishRTLFixer::FixWithSources);
}

bool LocalizationSetup::Load(engine::Localization& localization, const std::string& folder,
                             std::string* error) {
    // Done before loading, so the hook is in place even when the load fails.
    InstallKurdishFix(localization);
    return localization.LoadFolder(folder, error);
}

}  // namespace game
