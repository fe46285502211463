/*
 * Holds the one lookup shared by all callers, built empty on first use; SetLookup replaces it and
 * Get calls it.
 */
#include "game/preparation/items/TableSprites.h"

namespace game {

namespace {
TableSprites::Lookup& Installed() {
    static TableSprites::Lookup lookup;
    return lookup;
}
}  // namespace

void TableSprites::SetLookup(Lookup lookup) {
    Installed() = std::move(lookup);
}

const engine::Sprite* TableSprites::Get(std::string_view id) {
    if (id.empty() || !Installed()) return nullptr;
    return Installed()(id);
}

}  // namespace game
