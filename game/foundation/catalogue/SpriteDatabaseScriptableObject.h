#pragma once

#include "game/foundation/catalogue/CatalogueJson.h"
#include "game/foundation/catalogue/CatalogueTypes.h"

namespace game {

// Sprites shared by the order cards, customers and ingredient jars.
struct SpriteDatabaseScriptableObject {
    SpriteId emptySprite;
    SpriteId angryEmote;
    SpriteId happyEmote;
    SpriteId satisfactionSpriteHappy;
    SpriteId satisfactionSpriteNeutral;
    SpriteId satisfactionSpriteAngry;
    SpriteId checkmarkSprite;
    SpriteId crossSprite;
    SpriteId crossZimbrelSprite;
    SpriteId crossZimbrelWithHandleSprite;
    SpriteId overheatSprite;
    SpriteId coldSprite;
    SpriteId unheatedSprite;
    SpriteId refillIndicatorSprite;
    SpriteId emptyIndicatorSprite;
    SpriteId littleLiquidSprite;
    SpriteId crossCoffeeCupSprite;

    // Reads every shared sprite from the file's object.
    void Read(CatalogueReader& reader, const CatalogueJson& root);
};

}  // namespace game
