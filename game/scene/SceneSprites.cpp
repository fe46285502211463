/*
 * Finds the natural size of the sprites in a folder and hands out one lasting Sprite per id.
 * Construction starts a background scan that gathers the sizes of the SVG files; the first Get of
 * a new id collects that result, waiting if the scan is still running, and later calls use the
 * stored map. Get and sizes change members without a lock, so they belong to one thread.
 */
#include "game/scene/SceneSprites.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/ui/SvgSize.h"

namespace game {

namespace {

// An id listed here gets this border in Get, and a border is what makes SceneBuilder draw the
// image sliced.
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

// folder_ is declared before reading_ and so is ready when the scan starts. std::async gives the
// worker its own copy of the path, and ReadSizes is static, so the scan touches no member.
SceneSprites::SceneSprites(std::filesystem::path folder)
    : folder_(std::move(folder)), reading_(std::async(std::launch::async, ReadSizes, folder_)) {}

// The future is still valid only if no size was ever asked for; the scan is then left to finish
// first.
SceneSprites::~SceneSprites() {
    if (reading_.valid()) reading_.wait();
}

SceneSprites::Sizes SceneSprites::ReadSizes(const std::filesystem::path& folder) {
    // Hundreds of small files, each an open and a read: shared out over a few threads.
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A folder that cannot be opened gives no files, and an error midway ends the walk with the
    // files found so far; neither throws.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->path().extension() == ".svg") files.push_back(it->path());
    // Shares files and folder by reference between threads, which works because they are only read
    // and the parts are finished before this function returns. A file without a readable size is
    // left out.
    auto read = [&](size_t from, size_t to) {
        Sizes out;
        for (size_t i = from; i < to; ++i) {
            const auto svg = engine::Files::ReadText(files[i]);
            float w = 0, h = 0;
            if (!svg || !engine::SvgSize::Read(*svg, w, h)) continue;
            // <folder>/ui/panel.svg becomes "ui/panel", with forward slashes on every platform, to
            // match the ids the scene uses.
            std::filesystem::path id = files[i].lexically_relative(folder);
            id.replace_extension();
            out.emplace(id.generic_string(), engine::Vector2{w, h});
        }
        return out;
    };
    constexpr size_t kParts = 4;
    std::vector<std::future<Sizes>> parts;
    // Ten files split into 0-2, 2-5, 5-7 and 7-10, each end excluded. The first part runs on this
    // thread, so only three more are started.
    for (size_t p = 1; p < kParts; ++p)
        parts.push_back(
            std::async(std::launch::async, read, files.size() * p / kParts, files.size() * (p + 1) / kParts));
    Sizes sizes = read(0, files.size() / kParts);
    for (std::future<Sizes>& part : parts) sizes.merge(part.get());
    return sizes;
}

const SceneSprites::Sizes& SceneSprites::sizes() {
    // get() leaves the future invalid, so this happens once and later calls go straight to the
    // map.
    if (reading_.valid()) sizes_ = reading_.get();
    return sizes_;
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
    // The map owns sprites through pointers, so one handed out earlier stays where it is as more
    // are added.
    if (auto found = sprites_.find(id); found != sprites_.end()) return found->second.get();
    auto sprite = std::make_unique<engine::Sprite>();
    sprite->id = std::string(id);
    sprite->width = 100;
    sprite->height = 100;
    float w = 0, h = 0;
    if (const auto known = sizes().find(id); known != sizes().end()) {
        sprite->width = known->second.x;
        sprite->height = known->second.y;
    } else if (const auto svg = engine::Files::ReadText(folder_ / (sprite->id + ".svg"));
               svg && engine::SvgSize::Read(*svg, w, h)) {
        sprite->width = w;
        sprite->height = h;
    } else if (!Exists(id)) {
        // Reached only when neither an SVG nor a PNG exists; an id with just a PNG keeps 100 x 100
        // without a warning. The sprite is stored either way, so an id is reported once.
        engine::Log::Warning("The scene names the sprite \"" + sprite->id +
                             "\", which is not in the sprite set");
    }
    for (const SliceRule& rule : kSlices) {
        if (rule.id == id) sprite->border = rule.border;
    }
    // Taken before the move below, which leaves sprite null.
    const engine::Sprite* out = sprite.get();
    sprites_.emplace(sprite->id, std::move(sprite));
    return out;
}

}  // namespace game
