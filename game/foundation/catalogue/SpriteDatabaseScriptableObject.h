#pragma once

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
};

}  // namespace game
