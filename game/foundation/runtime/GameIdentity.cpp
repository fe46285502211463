/*
 * Hands the engine the game's app name, material property names and coin sprite; a repeat call
 * finds the app name already set and skips that step.
 */
#include "game/foundation/runtime/GameIdentity.h"

#include "engine/platform/AppInfo.h"
#include "engine/text/InlineSprites.h"
#include "engine/ui/MaterialEffects.h"

namespace game {

void GameIdentity::Install() {
    if (engine::AppInfo::Name() != kName) engine::AppInfo::SetName(kName);
    engine::MaterialEffects::SetNames(
        {kHsvBright, kGreyscaleLuminosity, kGreyscaleTintColor, kOutlineAlpha, kShineLocation});
    // Cash amounts carry the coin inline.
    engine::InlineSprites::SetNames({{"Cash", "ui/cash"}});
}

}  // namespace game
