/*
 * Fills a city record from JSON, with only `location` required. Other absent fields keep their
 * defaults, so a missing picture stays an empty id, while a named sprite must be in the manifest
 * or the load stops.
 */
#include "game/foundation/catalogue/LocationScriptableObject.h"

#include "game/foundation/catalogue/CatalogueReader.h"

namespace game {

void LocationScriptableObject::Read(CatalogueReader& reader, const CatalogueJson& object) {
    reader.ReadRequired(object, "location", location);
    reader.Read(object, "locationName", locationName);
    reader.Read(object, "unlockAchievement", unlockAchievement);
    reader.ReadSprite(object, "cardBackgroundSprite", cardBackgroundSprite);
    reader.ReadSprite(object, "blurredBackgroundSprite", blurredBackgroundSprite);
    reader.ReadSprite(object, "femaleCharacterNormalSprite", femaleCharacterNormalSprite);
    reader.ReadSprite(object, "femaleCharacterHappySprite", femaleCharacterHappySprite);
    reader.ReadSprite(object, "maleCharacterNormalSprite", maleCharacterNormalSprite);
    reader.ReadSprite(object, "maleCharacterHappySprite", maleCharacterHappySprite);
}

}  // namespace game
