#include "game/foundation/runtime/GameIdentity.h"

#include "engine/platform/AppInfo.h"
#include "engine/text/RichText.h"
#include "engine/ui/MaterialEffects.h"

namespace game {

void GameIdentity::Install() {
    if (engine::AppInfo::Name() != kName) engine::AppInfo::SetName(kName);
    engine::MaterialEffects::SetNames(
        {kHsvBright, kGreyscaleLuminosity, kGreyscaleTintColor, kOutlineAlpha, kShineLocation});
    // Prices and amounts name the coin as "Cash" inside their texts.
    engine::RichText::SetSpriteAliases({{"Cash", "ui/cash"}});
}

}  // namespace game
