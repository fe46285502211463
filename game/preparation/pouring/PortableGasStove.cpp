/*
 * Shows the burning state by switching the indicator's whole object on or off, and does nothing
 * when no image is assigned.
 */
#include "game/preparation/pouring/PortableGasStove.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace game {

void PortableGasStove::Start() {
    Show(false);
}

void PortableGasStove::StartFireAnimation() {
    Show(true);
}

void PortableGasStove::StopFireAnimation() {
    Show(false);
}

void PortableGasStove::Show(bool on) {
    if (stoveGreenToggleImage != nullptr) stoveGreenToggleImage->gameObject().SetActive(on);
}

}  // namespace game
