/*
 * Forwards both static accessors to one InstalledService slot type, which pairs the consent
 * interface with LocalConsentService as its fallback.
 */
#include "engine/services/consent/ConsentService.h"

#include "engine/services/InstalledService.h"
#include "engine/services/consent/LocalConsentService.h"

namespace engine {

using Slot = InstalledService<ConsentService, LocalConsentService>;

ConsentService& ConsentService::Current() {
    return Slot::Current();
}

void ConsentService::Install(ConsentService* service) {
    Slot::Install(service);
}

}  // namespace engine
