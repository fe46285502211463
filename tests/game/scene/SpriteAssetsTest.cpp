// Every sprite id the catalogue or the scene names must have an SVG that SDL2_image draws, at the sizes the
// game asks for, using only what its rasteriser supports, and small enough to ship.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;

// ZV_ASSET_DIR has to come from the build as a string. kSprites is built from kAssets, so it must
// stay declared after it.
const fs::path kAssets = ZV_ASSET_DIR;
const fs::path kSprites = kAssets / "sprites";
constexpr std::uintmax_t kMaxFileBytes = 40 * 1024;
constexpr std::uintmax_t kMaxTotalBytes = 20u * 1024 * 1024;
// Sprites that are blank on purpose (an image slot showing nothing).
const std::set<std::string> kBlankOnPurpose = {"ui/empty"};

// A file that cannot be opened yields an empty string, not an error, and the callers below rely on
// that. Binary mode keeps the bytes as they are on disk.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> ReadIdList(const fs::path& p) {
    // With exceptions switched off, malformed or empty text parses to a discarded value. That is
    // not an array, so a missing or broken list comes back as no ids.
    auto j = nlohmann::json::parse(ReadFile(p), nullptr, false);
    std::vector<std::string> ids;
    if (!j.is_array()) return ids;
    for (const auto& e : j) {
        if (e.is_string()) ids.push_back(e.get<std::string>());
    }
    return ids;
}

// Both lists together: what the game can ask the sprite loader for.
const std::vector<std::string>& AllIds() {
    // Built on the first call and shared by the tests after that. The set merges an id named in
    // both lists, so each sprite is checked once.
    static const std::vector<std::string> ids = [] {
        std::set<std::string> all;
        for (const char* list : {"catalogue/sprite_manifest.json", "sprites/scene_sprites.json"}) {
            for (auto& id : ReadIdList(kAssets / list)) all.insert(id);
        }
        return std::vector<std::string>(all.begin(), all.end());
    }();
    return ids;
}

fs::path SpritePath(const std::string& id) {
    // The suffix is appended to the id before joining, so "ui/empty" becomes ui/empty.svg under
    // kSprites.
    return kSprites / (id + ".svg");
}

// family/name with a known family and a lower-case snake_case name.
bool HasIdShape(const std::string& id) {
    static const std::set<std::string> families = {"ingredients", "recipes",   "skins", "cities",
                                                   "calendar",    "customers", "ui",    "scene"};
    // Only the first slash separates the family. For "ui/empty" it is at 2 and the name is checked
    // from 3; "ui/" fails because nothing follows the slash, and a second slash fails in the loop
    // as a forbidden character.
    const auto slash = id.find('/');
    if (slash == std::string::npos || !families.count(id.substr(0, slash)) || slash + 1 == id.size()) {
        return false;
    }
    for (size_t i = slash + 1; i < id.size(); ++i) {
        const char c = id[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

TEST(SpriteIdLists, AreNonEmptySortedUniqueAndFollowTheIdShape) {
    for (const char* list : {"catalogue/sprite_manifest.json", "sprites/scene_sprites.json"}) {
        SCOPED_TRACE(list);
        const auto ids = ReadIdList(kAssets / list);
        ASSERT_FALSE(ids.empty()) << "missing, unreadable or empty";
        for (size_t i = 0; i < ids.size(); ++i) {
            EXPECT_TRUE(HasIdShape(ids[i])) << ids[i];
            if (i > 0) {
                // Strictly less, so one comparison catches both a wrong order and a repeated id.
                EXPECT_LT(ids[i - 1], ids[i]) << "not sorted or duplicated";
            }
        }
    }
}

TEST(SpriteAssets, EveryIdHasItsFile) {
    for (const auto& id : AllIds()) {
        EXPECT_TRUE(fs::is_regular_file(SpritePath(id))) << id;
    }
}

// True when some pixel is not fully transparent.
bool HasInk(SDL_Surface* s) {
    // RGBA32 puts the bytes in the order R, G, B, A on any machine, which is why alpha is at x * 4
    // + 3 below. The converted copy is freed here; the caller still owns s.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return false;
    bool ink = false;
    SDL_LockSurface(rgba);
    // The break below leaves only the inner loop, so the outer condition also tests ink.
    for (int y = 0; y < rgba->h && !ink; ++y) {
        // Rows are stepped by pitch, in bytes, because a row may be padded beyond w * 4.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] != 0) {
                ink = true;
                break;
            }
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return ink;
}

TEST(SpriteAssets, RasteriseAtSmallAndLargeSizes) {
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{64, 64}, {300, 220}};
    for (const auto& id : AllIds()) {
        const std::string bytes = ReadFile(SpritePath(id));
        if (bytes.empty()) continue;  // reported by EveryIdHasItsFile
        for (const Size& sz : sizes) {
            // The stream reads from bytes without copying, so bytes must outlive it. Loading moves
            // the read position and does not close the stream, hence a new one for each size and
            // the explicit close.
            SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, sz.w, sz.h);
            SDL_RWclose(rw);
            if (s == nullptr) {
                ADD_FAILURE() << id << " at " << sz.w << "x" << sz.h << ": " << IMG_GetError();
                continue;
            }
            EXPECT_GT(s->w, 0) << id;
            EXPECT_GT(s->h, 0) << id;
            if (!kBlankOnPurpose.count(id)) {
                EXPECT_TRUE(HasInk(s)) << id << " draws nothing";
            }
            SDL_FreeSurface(s);
        }
    }
}

TEST(SpriteAssets, StayWithinTheSizeBudget) {
    std::uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kSprites)) {
        if (!entry.is_regular_file()) continue;
        // The total counts every regular file under the folder, including the JSON id list, while
        // the per-file limit applies to SVGs alone, listed or not.
        total += entry.file_size();
        if (entry.path().extension() == ".svg") {
            EXPECT_LE(entry.file_size(), kMaxFileBytes) << entry.path();
        }
    }
    EXPECT_LE(total, kMaxTotalBytes);
}

// The rasteriser skips these silently, or draws a bounding-box gradient as a flat colour, so a sprite
// using them would look wrong in the game without any error.
TEST(SpriteAssets, UseOnlyWhatTheRasteriserDraws) {
    // Left without a closing bracket so that tags with attributes match too. It is a plain text
    // search, so "<text" also finds "<textPath", and an unreadable file passes here.
    const char* unsupported[] = {"<filter", "<mask", "<clipPath", "<text", "<use", "<image", "<pattern"};
    for (const auto& id : AllIds()) {
        const std::string svg = ReadFile(SpritePath(id));
        for (const char* tag : unsupported) {
            EXPECT_EQ(svg.find(tag), std::string::npos) << id << " uses " << tag;
        }
        for (const char* open : {"<linearGradient", "<radialGradient"}) {
            // Searching again from at + 1 moves past the current match, so each gradient of the
            // file is examined.
            for (size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1)) {
                // Takes the opening tag up to, but not including, its '>'. Without one, the
                // subtraction gives a huge length and substr stops at the end of the text.
                const std::string g = svg.substr(at, svg.find('>', at) - at);
                const bool userSpace = g.find("gradientUnits=\"userSpaceOnUse\"") != std::string::npos;
                const bool percentages = g.find('%') != std::string::npos;
                // Either form is enough: x2="100%" passes without gradientUnits, while a tag with
                // only x2="1" fails. The units must be written with double quotes to be found.
                EXPECT_TRUE(userSpace || percentages) << id << ": " << g;
            }
        }
    }
}

}  // namespace
}  // namespace game
