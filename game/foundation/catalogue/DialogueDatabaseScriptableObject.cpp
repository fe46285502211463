/*
 * Reads one rival dialogue from JSON; an absent `dialogueLines` field reads as an empty list, so
 * it fails just as an empty one does.
 */
#include "game/foundation/catalogue/DialogueDatabaseScriptableObject.h"

#include "game/foundation/catalogue/CatalogueReader.h"

namespace game {

void DialogueCollection::Read(CatalogueReader& reader, const CatalogueJson& object) {
    reader.ReadRequired(object, "locationIndex", locationIndex);
    reader.ReadRequired(object, "day", day);
    reader.ReadTexts(object, "dialogueLines", dialogueLines);
    if (dialogueLines.empty()) reader.Fail("has no dialogue line");
}

}  // namespace game
