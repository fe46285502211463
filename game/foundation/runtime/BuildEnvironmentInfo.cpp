/*
 * Derives the lower-case environment name and appends it to key prefixes.
 */
#include "game/foundation/runtime/BuildEnvironmentInfo.h"

#include <cctype>

#include "engine/platform/Text.h"

namespace game {

std::string BuildEnvironmentInfo::NameOf(BuildEnvironment environment) {
    std::string name = engine::Fmt::Enum(environment);
    // `std::tolower` is undefined for negative values other than EOF, which a plain char may hold,
    // hence the unsigned cast.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string BuildEnvironmentInfo::CurrentName() {
    return NameOf(Current);
}

std::string BuildEnvironmentInfo::PreferenceKey(std::string_view prefix) {
    return std::string(prefix) + CurrentName();
}

}  // namespace game
