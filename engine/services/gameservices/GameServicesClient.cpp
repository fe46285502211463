/*
 * Forwards both static accessors to one InstalledService slot type, so installing and asking share
 * a slot whose fallback is LocalGameServices.
 */
#include "engine/services/gameservices/GameServicesClient.h"

#include "engine/services/InstalledService.h"
#include "engine/services/gameservices/LocalGameServices.h"

namespace engine {

using Slot = InstalledService<GameServicesClient, LocalGameServices>;

GameServicesClient& GameServicesClient::Current() {
    return Slot::Current();
}

void GameServicesClient::Install(GameServicesClient* client) {
    Slot::Install(client);
}

}  // namespace engine
