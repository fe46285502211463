#pragma once
// The main scene "MainGame", composed of its subsystems' builders: the managers, the customers and the
// panels, the event system, and one overlay canvas (reference 1920 x 1080, matching width and height by
// 0.5) holding, back to front, the cities' backdrops, the screens' panels, the HUD, the popups and the
// pause menu. Each builder wires its own objects into the game manager, which is switched on last; the
// databases come from the catalogue, which must outlive the scene.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/platform/Platform.h"
#include "game/scene/AchievementsBuilder.h"
#include "game/scene/CalendarBuilder.h"
#include "game/scene/CitySelectionBuilder.h"
#include "game/scene/CounterBuilder.h"
#include "game/scene/CustomerScreenBuilder.h"
#include "game/scene/EndOfDayScreenBuilder.h"
#include "game/scene/HudBuilder.h"
#include "game/scene/LanguageWindowBuilder.h"
#include "game/scene/MainMenuBuilder.h"
#include "game/scene/NewDayScreenBuilder.h"
#include "game/scene/PauseMenuBuilder.h"
#include "game/scene/PreparationScreenBuilder.h"
#include "game/scene/PreparationTableBuilder.h"
#include "game/scene/ShopScreenBuilder.h"
#include "game/scene/StoryPanelsBuilder.h"
#include "game/scene/SupportToolsBuilder.h"

namespace engine {
class Canvas;
class Object;
}  // namespace engine

namespace game {

class Catalogue;
class GameManager;
class CustomerManager;
class SceneBuilder;
class SceneSprites;
class UIManager;

class MainGameScene {
public:
    static constexpr const char* kName = "MainGame";
    // The canvas's reference resolution and how it matches the screen.
    static constexpr engine::Vector2 kReferenceResolution{1920, 1080};
    static constexpr float kMatchWidthOrHeight = 0.5f;
    // What the scene is made of, for tests and tools.
    struct Objects {
        GameManager* gameManager = nullptr;
        UIManager* uiManager = nullptr;
        engine::Canvas* canvas = nullptr;
        MainMenuBuilder::Objects mainMenu;
        NewDayScreenBuilder::Objects newDay;
        EndOfDayScreenBuilder::Objects endOfDay;
        CalendarBuilder::Objects calendar;
        CitySelectionBuilder::Objects cities;
        CustomerScreenBuilder::Objects customer;
        CounterBuilder::Objects counter;
        CustomerManager* customerManager = nullptr;
        PreparationScreenBuilder::Objects preparation;
        PreparationTableBuilder::Objects table;
        HudBuilder::Objects hud;
        PauseMenuBuilder::Objects pauseMenu;
        SupportToolsBuilder::Objects supportTools;
        LanguageWindowBuilder::Objects languageWindow;
        ShopScreenBuilder::Objects shop;
        StoryPanelsBuilder::Objects story;
        AchievementsBuilder::Objects achievements;
        std::vector<std::string> soundErrors;  // clips or groups the sound set could not resolve
    };

    // Builds the whole scene into the current world's active scene. The sounds are built on the current
    // audio engine's mixer; without one the scene is silent (a warning says so).
    static Objects Build(SceneBuilder& builder, const Catalogue& catalogue);

    // The large pictures of the main menu on a new save (the first city's morning behind the logo), where
    // they land on a screen of this many pixels: named before the scene is built, they are rasterised
    // while it loads.
    static std::vector<engine::ForeseenPicture> FirstScreen(float screenWidth, float screenHeight);

    // Registers "MainGame" with the scene manager, building with a fresh builder over sprites and the asset
    // folder each time it loads (catalogue and sprites must outlive the registration).
    static void Register(const Catalogue& catalogue, SceneSprites& sprites,
                         const std::filesystem::path& assets);
};

}  // namespace game
