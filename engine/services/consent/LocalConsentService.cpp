/*
 * Reads and writes the player's consent as JSON text, holding nothing in memory between calls.
 */
#include "engine/services/consent/LocalConsentService.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace engine {

namespace {

// A value with no member (a hand-edited file) is treated as never answered.
ConsentStatus Known(ConsentStatus status) {
    return EnumMemberName(status) != nullptr ? status : ConsentStatus::Unspecified;
}

}  // namespace

ConsentState LocalConsentService::GetConsentState() {
    ConsentState state;
    const std::optional<std::string> text = Files::ReadText(DataFolder::File(kFileName));
    if (!text) return state;
    std::string error;
    if (!Json::Read(*text, state, &error)) {
        Log::Warning(std::string("The consent file ") + kFileName + " is damaged (" + error +
                     "); the consent reads as unspecified");
        // Returns a fresh state, so whatever the failed read left in `state` is not passed on.
        return {};
    }
    // If a number such as 7 gets through the read, EnumMemberName returns null for it and the
    // field becomes Unspecified, while 1 stays Granted.
    state.advertising = Known(state.advertising);
    state.analytics = Known(state.analytics);
    return state;
}

void LocalConsentService::SetConsentState(const ConsentState& state) {
    const std::string text = Json::Write(state);
    Files::WriteAtomic(DataFolder::File(kFileName), text);
}

}  // namespace engine
