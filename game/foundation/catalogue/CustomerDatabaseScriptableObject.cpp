/*
 * Fills customer presets and their looks from JSON, each preset handing its list of variations on
 * to CharacterVariation::Read. A missing required field, a sprite outside the manifest or a preset
 * without looks ends the load through the reader.
 */
#include "game/foundation/catalogue/CustomerDatabaseScriptableObject.h"

#include "game/foundation/catalogue/CatalogueReader.h"

namespace game {

void CharacterVariation::Read(CatalogueReader& reader, const CatalogueJson& object) {
    reader.ReadRequired(object, "location", location);
    reader.ReadSprite(object, "angry", angry);
    reader.ReadSprite(object, "happy", happy);
    reader.ReadSprite(object, "normal", normal);
    reader.ReadSprite(object, "sad", sad);
}

void CustomerPresetScriptableObject::Read(CatalogueReader& reader, const CatalogueJson& object) {
    key = reader.Key(object);
    reader.ReadRequired(object, "location", location);
    reader.ReadRequired(object, "sex", sex);
    reader.ReadRequired(object, "customerType", customerType);
    reader.ForEachObject(object, "characterVariations", [&](const CatalogueJson& element) {
        // Appends a default variation and reads into it in place; nothing is cleared first, so the
        // preset should be freshly constructed.
        characterVariations.emplace_back().Read(reader, element);
    });
    if (characterVariations.empty()) reader.Fail("has no character variation");
}

}  // namespace game
