/*
 * Fills the shared sprite ids from one JSON object, driven by a table that pairs each field name
 * with the member it sets.
 */
#include "game/foundation/catalogue/SpriteDatabaseScriptableObject.h"

#include <utility>

#include "game/foundation/catalogue/CatalogueReader.h"

namespace game {

void SpriteDatabaseScriptableObject::Read(CatalogueReader& reader, const CatalogueJson& root) {
    // Checked ahead of the field reads, since a root that is an array or a string has no named
    // fields to look up.
    if (!root.is_object()) reader.Fail("must be an object");
    // The rows point at this object's own members, so the loop below writes straight into them. A
    // new shared sprite needs both a member in the struct and a row here; with the row left out,
    // the member is never filled from the file.
    const std::pair<const char*, SpriteId*> fields[] = {
        {"emptySprite", &emptySprite},
        {"angryEmote", &angryEmote},
        {"happyEmote", &happyEmote},
        {"satisfactionSpriteHappy", &satisfactionSpriteHappy},
        {"satisfactionSpriteNeutral", &satisfactionSpriteNeutral},
        {"satisfactionSpriteAngry", &satisfactionSpriteAngry},
        {"checkmarkSprite", &checkmarkSprite},
        {"crossSprite", &crossSprite},
        {"crossZimbrelSprite", &crossZimbrelSprite},
        {"crossZimbrelWithHandleSprite", &crossZimbrelWithHandleSprite},
        {"overheatSprite", &overheatSprite},
        {"coldSprite", &coldSprite},
        {"unheatedSprite", &unheatedSprite},
        {"refillIndicatorSprite", &refillIndicatorSprite},
        {"emptyIndicatorSprite", &emptyIndicatorSprite},
        {"littleLiquidSprite", &littleLiquidSprite},
        {"crossCoffeeCupSprite", &crossCoffeeCupSprite},
    };
    for (const auto& [field, target] : fields) reader.ReadSprite(root, field, *target);
}

}  // namespace game
