#pragma once

#include <vector>

#include "game/foundation/catalogue/CatalogueJson.h"
#include "game/foundation/catalogue/CatalogueTypes.h"
#include "game/foundation/types/Location.h"

namespace game {

// The lines the rival says on one story day of one city.
struct DialogueCollection {
    Location locationIndex = Location::Erbil;
    int day = -1;  // -1 matches no story day
    std::vector<LocalizationTerm> dialogueLines;

    // Reads the collection (locationIndex and day required; at least one line).
    void Read(CatalogueReader& reader, const CatalogueJson& object);
};

struct DialogueDatabaseScriptableObject {
    std::vector<DialogueCollection> dialogueCollections;
};

}  // namespace game
