/*
 * Keeps one process-wide list of tag names with their sprite ids and searches it in order, so the
 * first of two equal names wins and SetNames replaces the whole list.
 */
#include "engine/text/InlineSprites.h"

namespace engine {

namespace {

std::vector<std::pair<std::string, std::string>>& Table() {
    static std::vector<std::pair<std::string, std::string>> table;
    return table;
}

}  // namespace

void InlineSprites::SetNames(std::vector<std::pair<std::string, std::string>> nameToSpriteId) {
    Table() = std::move(nameToSpriteId);
}

std::string InlineSprites::Resolve(std::string_view name) {
    for (const auto& [tag, id] : Table()) {
        if (tag == name) return id;
    }
    return std::string(name);
}

}  // namespace engine
