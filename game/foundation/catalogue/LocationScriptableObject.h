#pragma once

#include "game/foundation/catalogue/CatalogueJson.h"
#include "game/foundation/catalogue/CatalogueTypes.h"
#include "game/foundation/types/Achievement.h"
#include "game/foundation/types/Location.h"

namespace game {

// One city: its name, the achievement its unlock grants and the pictures of its city-selection card.
struct LocationScriptableObject {
    Location location = Location::Erbil;
    LocalizationTerm locationName;
    Achievement unlockAchievement = Achievement::None;
    SpriteId cardBackgroundSprite;
    SpriteId blurredBackgroundSprite;
    SpriteId femaleCharacterNormalSprite;
    SpriteId femaleCharacterHappySprite;
    SpriteId maleCharacterNormalSprite;
    SpriteId maleCharacterHappySprite;

    // Reads the record (location required).
    void Read(CatalogueReader& reader, const CatalogueJson& object);
};

}  // namespace game
