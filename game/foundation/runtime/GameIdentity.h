#pragma once

namespace game {

// What makes the engine this game: its name (window title, data folder) and the names its materials give
// the renderer's looks. Install() hands them to the engine; the app calls it first thing, before anything
// is logged or written, and GameApp calls it again for tests and tools that start there.
class GameIdentity {
public:
    static constexpr const char* kName = "Zimbrel Vrel";
    // The window's icon, a sprite id under the asset folder's sprites/.
    static constexpr const char* kIconSprite = "ui/app_icon";

    // The material properties of the game's looks.
    static constexpr const char* kHsvBright = "_HsvBright";
    static constexpr const char* kGreyscaleLuminosity = "_GreyscaleLuminosity";
    static constexpr const char* kGreyscaleTintColor = "_GreyscaleTintColor";
    static constexpr const char* kOutlineAlpha = "_OutlineAlpha";
    static constexpr const char* kShineLocation = "_ShineLocation";

    static void Install();
};

}  // namespace game
