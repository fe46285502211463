/*
 * Turns the gas dial to 0 degrees when lit and to -179 when off, at once or in a short tween.
 */
#include "game/preparation/heating/MilkPanMiniGame.h"

#include "engine/core/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"

namespace game {

void MilkPanMiniGame::ShowGas(bool lit, bool atOnce) {
    if (milkPanMiniGameGasDial == nullptr) return;
    const float degrees = lit ? 0 : kDialOffDegrees;
    // A turn still running would pull the dial off the new angle.
    dialTween_.Kill();
    if (atOnce) {
        milkPanMiniGameGasDial->SetLocalRotationZ(degrees);
        return;
    }
    dialTween_ = engine::DoLocalRotateZ(*milkPanMiniGameGasDial, degrees, kDialSeconds);
}

}  // namespace game
