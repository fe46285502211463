#include "game/scene/SceneSprites.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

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

// The value of attribute name="..." inside tag, or an empty view.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        const bool wordStart = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t';
        const size_t eq = at + name.size();
        if (wordStart && eq + 1 < tag.size() && tag[eq] == '=' &&
            (tag[eq + 1] == '"' || tag[eq + 1] == '\'')) {
            const char quote = tag[eq + 1];
            const size_t end = tag.find(quote, eq + 2);
            if (end == std::string_view::npos) return {};
            return tag.substr(eq + 2, end - eq - 2);
        }
        at = eq;
    }
    return {};
}

bool ParseNumber(std::string_view text, float& out) {
    if (text.empty()) return false;
    const std::string copy(text);  // strtof stops at a unit suffix such as "px"
    char* end = nullptr;
    out = std::strtof(copy.c_str(), &end);
    return end != copy.c_str() && out > 0;
}

}  // namespace

SceneSprites::SceneSprites(std::filesystem::path folder) : folder_(std::move(folder)) {}

bool SceneSprites::ReadSvgSize(std::string_view svg, float& width, float& height) {
    const size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return false;
    const size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return false;
    const std::string_view tag = svg.substr(open, close - open);
    if (ParseNumber(Attribute(tag, "width"), width) && ParseNumber(Attribute(tag, "height"), height))
        return true;
    const std::string viewBox(Attribute(tag, "viewBox"));
    float box[4] = {0, 0, 0, 0};
    const char* p = viewBox.c_str();
    for (float& v : box) {
        char* end = nullptr;
        v = std::strtof(p, &end);
        if (end == p) return false;
        p = end;
        while (*p == ' ' || *p == ',') ++p;
    }
    if (box[2] <= 0 || box[3] <= 0) return false;
    width = box[2];
    height = box[3];
    return true;
}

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
    if (svg && ReadSvgSize(*svg, w, h)) {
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
