#pragma once
// Hands the game's own pieces to the localisation service at start: the tables shipped under
// assets/localization and the Kurdish re-shaping, run on every right-to-left line while the language
// code is "ku".
#include <string>

namespace engine {
class Localization;
}

namespace game {

class LocalizationSetup {
public:
    // Installs the Kurdish re-shaping (with where each glyph came from) as the "ku" hook of the service's
    // line fixer.
    static void InstallKurdishFix(engine::Localization& localization);
    // Loads the tables of `folder` into the service and installs the Kurdish fix; false with `error`
    // naming the broken table.
    static bool Load(engine::Localization& localization, const std::string& folder, std::string* error);
};

}  // namespace game
