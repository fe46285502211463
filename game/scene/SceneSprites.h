#pragma once
// The sprites that the authored scene shows, by id ("ui/panel", "scene/counter"). Each sprite is made on
// first use with the size read from its SVG's root tag (engine::SvgSize, as the renderer reads it), so
// layout and aspect work headless as well as on screen; the renderer draws it by id. The chrome that
// stretches (panels, buttons, pills) gets a nine-slice border here. GameApp owns the set for its asset
// folder; it outlives the world, so images may hold plain pointers to its sprites. The sizes of every SVG
// in the folder are read on worker threads from construction on, so building the scene finds them ready.
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace game {

class SceneSprites {
public:
    // Reads from folder (the asset folder's sprites/).
    explicit SceneSprites(std::filesystem::path folder);
    ~SceneSprites();
    SceneSprites(const SceneSprites&) = delete;
    SceneSprites& operator=(const SceneSprites&) = delete;

    // The sprite of id; a missing or unreadable file gives a 100 x 100 sprite (the renderer shows its
    // placeholder) and one warning naming the id.
    const engine::Sprite* Get(std::string_view id);

    // True when <folder>/<id>.svg or .png exists.
    bool Exists(std::string_view id) const;
    // That file (the SVG when both exist); empty when neither does.
    std::filesystem::path FileOf(std::string_view id) const;

private:
    // Natural sizes by sprite id of the SVGs whose size could be read.
    using Sizes = std::map<std::string, engine::Vector2, std::less<>>;
    static Sizes ReadSizes(const std::filesystem::path& folder);
    const Sizes& sizes();

    std::filesystem::path folder_;
    std::future<Sizes> reading_;
    Sizes sizes_;
    std::map<std::string, std::unique_ptr<engine::Sprite>, std::less<>> sprites_;
};

}  // namespace game
