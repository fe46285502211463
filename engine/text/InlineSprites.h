#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The sprites that `<sprite name="...">` tags in texts stand for: a process-wide table from tag names to
// sprite ids, set by the game at start. A name with no entry is taken as the sprite id itself.
class InlineSprites {
public:
    static void SetNames(std::vector<std::pair<std::string, std::string>> nameToSpriteId);
    static std::string Resolve(std::string_view name);
};

}  // namespace engine
