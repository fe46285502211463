#pragma once
// Turns the catalogue's sprite ids into the sprites that images show. The scene installs the real lookup
// (sprite sizes read from the asset files); until then, and headless, every id gets a 100 x 100 stand-in
// that keeps the id, so views can be checked by what they show. Sprites live for the whole run.
#include <functional>
#include <string_view>

namespace engine {
struct Sprite;
}

namespace game {

class SpriteLookup {
public:
    using Resolver = std::function<const engine::Sprite*(std::string_view id)>;

    // The sprite of the id; nullptr for an empty id (nothing to show).
    static const engine::Sprite* Find(std::string_view id);
    // Replaces the lookup; an empty resolver goes back to the stand-ins.
    static void SetResolver(Resolver resolver);
};

}  // namespace game
