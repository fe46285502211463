#include "game/scene/SceneSprites.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/ui/SvgSize.h"

namespace game {

namespace {

struct SliceRule {
    std::string_view id;
    engine::SpriteBorder border;
};

// Chrome drawn at many sizes keeps its rounded corners and rims.
constexpr SliceRule kSlices[] = {
    {"ui/panel", {40, 40, 40, 40}},          {"ui/panel_dark", {40, 40, 40, 40}},
    {"ui/panel_header", {40, 0, 40, 0}},     {"ui/button_primary", {46, 0, 46, 0}},
    {"ui/button_secondary", {46, 0, 46, 0}}, {"ui/button_danger", {46, 0, 46, 0}},
    {"ui/button_blue", {46, 0, 46, 0}},      {"ui/button_disabled", {46, 0, 46, 0}},
    {"ui/hud_pill", {40, 0, 40, 0}},         {"ui/slider_track", {14, 0, 14, 0}},
    {"ui/slider_fill", {14, 0, 14, 0}},
};

}  // namespace

SceneSprites::SceneSprites(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path SceneSprites::FileOf(std::string_view id) const {
    const std::string name(id);
    std::filesystem::path svg = folder_ / (name + ".svg");
    if (engine::Files::Exists(svg)) return svg;
    std::filesystem::path png = folder_ / (name + ".png");
    return engine::Files::Exists(png) ? png : std::filesystem::path();
}

bool SceneSprites::Exists(std::string_view id) const {
    return !FileOf(id).empty();
}

const engine::Sprite* SceneSprites::Get(std::string_view id) {
    if (auto found = sprites_.find(id); found != sprites_.end()) return found->second.get();
    auto sprite = std::make_unique<engine::Sprite>();
    sprite->id = std::string(id);
    sprite->width = 100;
    sprite->height = 100;
    const auto svg = engine::Files::ReadText(folder_ / (sprite->id + ".svg"));
    float w = 0, h = 0;
    if (svg && engine::SvgSize::Read(*svg, w, h)) {
        sprite->width = w;
        sprite->height = h;
    } else if (!Exists(id)) {
        engine::Log::Warning("The scene names the sprite \"" + sprite->id +
                             "\", which is not in the sprite set");
    }
    for (const SliceRule& rule : kSlices) {
        if (rule.id == id) sprite->border = rule.border;
    }
    const engine::Sprite* out = sprite.get();
    sprites_.emplace(sprite->id, std::move(sprite));
    return out;
}

}  // namespace game
