#pragma once
// Turns the catalogue's sprite ids into the run-long sprites images show. The scene installs the lookup
// (its sprite set sits above this layer); without one, or for an empty id, nothing is found and images
// keep what they show.
#include <functional>
#include <string_view>

namespace engine {
struct Sprite;
}

namespace game {

class TableSprites {
public:
    using Lookup = std::function<const engine::Sprite*(std::string_view id)>;

    static void SetLookup(Lookup lookup);
    static const engine::Sprite* Get(std::string_view id);
};

}  // namespace game
