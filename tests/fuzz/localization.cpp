// A localisation table of any content beside the shipped English one: loading never crashes, and every
// language that loads translates and fixes its lines for display.
#include "engine/localization/Localization.h"

#include "FuzzSupport.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Files.h"
#include "game/screens/LocalizationSetup.h"

namespace {

// Keeps the shipped table in memory, because the scratch folder is emptied for every input and the
// file must be written again each time.
std::string& English() {
    static std::string text;
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    English() = engine::Files::ReadText(ZV_ASSET_DIR "/localization/en.json").value_or("");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture log;
    const std::filesystem::path folder = fuzz::EmptyScratch();
    fuzz::WriteFile(folder / "en.json", English());
    fuzz::WriteFile(folder / "zz.json", fuzz::Text(data, size));

    engine::Localization localization;
    game::LocalizationSetup::InstallKurdishFix(localization);
    std::string error;
    // A refusal is allowed as long as it explains itself, and it ends the input, since there is
    // then nothing to translate.
    if (!localization.LoadFolder(folder.string(), &error)) {
        fuzz::Require(!error.empty(), "a refused folder has no message");
        return 0;
    }
    for (const std::string& language : localization.EnabledLanguages()) {
        // Require is a function, not a macro, so the language switch inside its argument takes
        // place on every run.
        fuzz::Require(localization.SetCurrentLanguage(language), "an enabled language cannot be chosen");
        // The results are dropped: these calls only have to return. The same argument goes to
        // every term, whether or not its line uses it.
        for (const char* term : {"Menu/Play", "Day", "Shop/Buy"})
            localization.FixForDisplay(localization.Translate(term, {{"DAY_COUNT", "3"}}), 20);
    }
    return 0;
}
