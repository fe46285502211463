#pragma once

#include <string>
#include <string_view>

#include "game/foundation/runtime/BuildEnvironment.h"

namespace game {

// The environment this build was made for. Its lower-case name ends the save file's name and every
// stored preference key, so builds for different environments never share data.
class BuildEnvironmentInfo {
public:
    static constexpr BuildEnvironment Current = BuildEnvironment::Production;

    // The lower-case member name of Current ("production").
    static std::string CurrentName();
    // A stored preference key: prefix + CurrentName() ("MasterVolume_" gives "MasterVolume_production").
    static std::string PreferenceKey(std::string_view prefix);
    // The lower-case member name of any environment ("staging"); the number for a value with no member.
    static std::string NameOf(BuildEnvironment environment);
};

}  // namespace game
