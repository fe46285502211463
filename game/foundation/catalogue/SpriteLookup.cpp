#include "game/foundation/catalogue/SpriteLookup.h"

#include <map>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

namespace game {

namespace {

SpriteLookup::Resolver& CurrentResolver() {
    static SpriteLookup::Resolver resolver;
    return resolver;
}

const engine::Sprite* StandIn(std::string_view id) {
    // The map owns the sprites through pointers and nothing is erased, so a returned address stays
    // valid as more ids are added.
    static std::map<std::string, std::unique_ptr<engine::Sprite>, std::less<>> made;
    if (auto found = made.find(id); found != made.end()) return found->second.get();
    auto sprite = std::make_unique<engine::Sprite>();
    sprite->id = std::string(id);
    sprite->width = 100;
    sprite->height = 100;
    // Taken before the move below, which leaves `sprite` null.
    const engine::Sprite* out = sprite.get();
    made.emplace(sprite->id, std::move(sprite));
    return out;
}

}  // namespace

const engine::Sprite* SpriteLookup::Find(std::string_view id) {
    if (id.empty()) return nullptr;
    if (const Resolver& resolver = CurrentResolver()) return resolver(id);
    return StandIn(id);
}

void SpriteLookup::SetResolver(Resolver resolver) {
    CurrentResolver() = std::move(resolver);
}

}  // namespace game
