#pragma once

#include <string>
#include <vector>

#include "game/foundation/catalogue/CatalogueJson.h"
#include "game/foundation/catalogue/CatalogueTypes.h"
#include "game/foundation/types/CustomerType.h"
#include "game/foundation/types/Location.h"
#include "game/foundation/types/Sex.h"

namespace game {

// One look of a customer preset, with a face per mood.
struct CharacterVariation {
    Location location = Location::Global;
    SpriteId angry;
    SpriteId happy;
    SpriteId normal;
    SpriteId sad;

    // Reads the look (location required).
    void Read(CatalogueReader& reader, const CatalogueJson& object);
};

// One kind of customer: where it appears (`Global` for every city), its sex, type and looks.
struct CustomerPresetScriptableObject {
    std::string key;  // the record's id in the catalogue files
    Location location = Location::Global;
    Sex sex = Sex::Male;
    CustomerType customerType = CustomerType::LocalAdult;
    std::vector<CharacterVariation> characterVariations;

    // Reads the preset (key, location, sex and customerType required; at least one variation).
    void Read(CatalogueReader& reader, const CatalogueJson& object);
};

// The look picked for one customer or crowd member at run time: its preset and one variation's faces.
struct CustomerAppearance {
    const CustomerPresetScriptableObject* characterPreset = nullptr;
    SpriteId angry;
    SpriteId happy;
    SpriteId normal;
    SpriteId sad;
};

// The pool of customer presets, in catalogue order, and the two presets the spawner treats specially: the
// story rival (not in the pool) and the special China customer (one of the pool's China presets).
struct CustomerDatabaseScriptableObject {
    std::vector<const CustomerPresetScriptableObject*> characterPresets;
    const CustomerPresetScriptableObject* rivalPreset = nullptr;
    const CustomerPresetScriptableObject* chinaSpecialPreset = nullptr;
};

}  // namespace game
