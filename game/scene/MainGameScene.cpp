/*
 * Composes the whole main scene in one pass: managers first, then the canvas with its layers, then
 * the screen manager's lists, and last the switch that starts the game manager. The builders hand
 * objects to one another through their result structs, so a builder can run only after those whose
 * results it takes. The order of creation under the canvas also sets what is drawn over what.
 * Separately, the code predicts where the first large pictures land on a given screen, and
 * registers the build to run on every load of the scene.
 */
#include "game/scene/MainGameScene.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/customers/CustomerManager.h"
#include "game/day/GameManager.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/scene/BackdropBuilder.h"
#include "game/scene/CrowdBuilder.h"
#include "game/scene/CustomersBuilder.h"
#include "game/scene/DailyLoginBuilder.h"
#include "game/scene/HeatingGameBuilder.h"
#include "game/scene/ManagersBuilder.h"
#include "game/scene/PanelsBuilder.h"
#include "game/scene/PreparationTableBuilder.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/StoryPanelsBuilder.h"
#include "game/scene/TutorialCardBuilder.h"
#include "game/screens/UIManager.h"

namespace game {

namespace {

// Fills the screen manager's transition list. Going from Preparation to Customer fits both "Table
// to counter" and the entry from Any called "Into the day"; the exact pair stands earlier in the
// list, so keep the exact pairs ahead of the general ones when adding more.
void AddTransitions(UIManager& ui) {
    using D = TransitionDirection;
    auto add = [&ui](const char* name, ScreenID from, ScreenID to, D direction, FadeStyle fade) {
        ScreenTransition t;
        t.name = name;
        t.fromScreenID = from;
        t.toScreenID = to;
        t.transitionDirection = direction;
        t.fadeStyle = fade;
        ui.screenTransitions.push_back(t);
    };
    // The table comes up from below the counter and goes back down; everything else fades or slides.
    add("Counter to table", ScreenID::Customer, ScreenID::Preparation, D::ToUp, FadeStyle::None);
    add("Table to counter", ScreenID::Preparation, ScreenID::Customer, D::ToDown, FadeStyle::None);
    add("Into the day", ScreenID::Any, ScreenID::Customer, D::None, FadeStyle::FadeIn);
    add("New day", ScreenID::Any, ScreenID::NewDay, D::ToDown, FadeStyle::FadeIn);
    add("Main menu", ScreenID::Any, ScreenID::MainMenu, D::None, FadeStyle::FadeIn);
    add("End of day", ScreenID::Any, ScreenID::EndOfDay, D::ToDown, FadeStyle::FadeIn);
    add("Shop", ScreenID::Any, ScreenID::Shop, D::ToLeft, FadeStyle::None);
    add("Cities", ScreenID::Any, ScreenID::LocationSelection, D::ToLeft, FadeStyle::None);
}

}  // namespace

MainGameScene::Objects MainGameScene::Build(SceneBuilder& builder, const Catalogue& catalogue) {
    Objects out;
    // The managers come first because nearly everything below needs the game manager or the
    // managers' root. The game manager is still inactive here, so the builders can wire it piece
    // by piece.
    ManagersBuilder::Objects managers = ManagersBuilder::Build(&catalogue, builder.assets() / "sounds");
    out.soundErrors = managers.soundErrors;
    out.gameManager = managers.gameManager;
    out.uiManager = managers.uiManager;
    GameManager& game = *managers.gameManager;
    // The customers and the panels hang from the managers' root, not the canvas, so they take no
    // part in its drawing order.
    out.customerManager = CustomersBuilder::Build(*managers.root, game).customerManager;
    const PanelsBuilder::Objects panels = PanelsBuilder::Build(*managers.root, game);

    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Object* canvasObject = engine::Object::Create("Canvas");
    out.canvas = canvasObject->AddComponent<engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReferenceResolution);
    scaler->SetMatchWidthOrHeight(kMatchWidthOrHeight);
    canvasObject->AddComponent<engine::GraphicRaycaster>();

    // Siblings under the canvas are drawn in the order they are created, so the backdrops must be
    // built before the screens node. Moving a builder that adds to the canvas changes what covers
    // what.
    BackdropBuilder::Build(builder, *canvasObject, *managers.locations);
    engine::Object* screens = builder.Node("Screens", canvasObject, Place::Fill());
    out.customer = CustomerScreenBuilder::Build(builder, *screens);
    out.counter =
        CounterBuilder::Build(builder, out.customer.panel->gameObject(), out.customer.counter->gameObject());
    CounterBuilder::Wire(out.counter, *out.customerManager);
    // The crowd is built with the parent of the first customer slot, so the counter must exist
    // already and have at least one slot; front() on an empty list is undefined.
    CrowdBuilder::Wire(CrowdBuilder::Build(builder, out.customer.panel->gameObject(),
                                           *out.counter.customerSlots.front()->parent()),
                       out.customerManager->crowd);
    out.preparation = PreparationScreenBuilder::Build(builder, *screens, game);
    out.table = PreparationTableBuilder::Build(builder, *out.preparation.tableObjects, *canvasObject,
                                               catalogue, game);
    // The table and the customers are built separately; this link is what connects the table to
    // the customer manager as its serving counter.
    out.table.table->servingCounter = out.customerManager;
    HeatingGameBuilder::Build(builder, *canvasObject);
    out.newDay = NewDayScreenBuilder::Build(builder, *screens, game);
    out.endOfDay = EndOfDayScreenBuilder::Build(builder, *screens);
    // City selection takes the new-day panel, so the new-day screen must be built before it.
    out.cities = CitySelectionBuilder::Build(builder, *screens, out.newDay.panel->gameObject(), game);
    out.mainMenu = MainMenuBuilder::Build(builder, *screens);
    out.hud = HudBuilder::Build(builder, *canvasObject, game);
    // The shop takes both the parent of the new-day button and the HUD's cash pill, so it has to
    // follow the new-day screen and the HUD, although its own panel goes under the screens node.
    out.shop = ShopScreenBuilder::Build(builder, *screens, *out.newDay.newDayButton->gameObject().parent(),
                                        out.hud.cash, catalogue);
    // Created after the screens and the HUD so that popups cover both, and before the pause menu
    // so that the menu covers the popups.
    engine::Object* popups = builder.Node("Popups", canvasObject, Place::Fill());
    out.calendar = CalendarBuilder::Build(builder, *popups, out.customer.panel->gameObject());
    out.languageWindow = LanguageWindowBuilder::Build(builder, *popups, game);
    out.story = StoryPanelsBuilder::Build(
        builder, {canvasObject, popups, &out.customer.panel->gameObject(),
                  &out.preparation.panel->gameObject(), &out.newDay.panel->gameObject()});
    out.achievements =
        AchievementsBuilder::Build(builder, *managers.root, out.endOfDay.panel->gameObject(), *popups);
    DailyLoginBuilder::Build(builder, *popups, &out.newDay.panel->gameObject(), *panels.dailyLogin, game);
    out.pauseMenu = PauseMenuBuilder::Build(builder, *canvasObject, game);
    // Needs the finished pause menu and its panel, both of which are dereferenced here.
    out.supportTools =
        SupportToolsBuilder::Build(builder, *canvasObject, *out.pauseMenu.menu, *out.pauseMenu.panel);
    // Built after the pause menu because it takes the menu's panel, yet the card is still drawn
    // beneath the menu: its parent, the popups node, was created earlier.
    TutorialCardBuilder::Build(builder, *popups, out.pauseMenu.panel, *managers.tutorials);

    UIManager& ui = *out.uiManager;
    // The current screen, the panels, the transitions and the HUD elements must all be set before
    // the game manager is switched on below, since its start relies on a wired scene.
    ui.currentScreenId = ScreenID::MainMenu;
    // The main menu first: it is the panel shown at start.
    ui.screens = {out.mainMenu.panel, out.newDay.panel, out.customer.panel, out.preparation.panel,
                  out.endOfDay.panel, out.shop.panel,   out.cities.panel};
    AddTransitions(ui);
    ui.uIElements = {out.hud.cash, out.hud.clock, out.hud.pause};

    // Keep this last: anything wired after it would be missing when the game manager starts.
    ManagersBuilder::SwitchOn(managers);
    return out;
}

// Converts canvas boxes to screen pixels with the same scaling rule and constants as the scene's
// canvas, so the pictures are foreseen at the size they are drawn. On a 1920 x 1080 screen the
// scale is 1, and the logo, 480 x 240 at offset (0, 318), gets its left edge at 960 - 240 = 720
// and its top at 540 - (318 + 120) = 102.
std::vector<engine::ForeseenPicture> MainGameScene::FirstScreen(float screenWidth, float screenHeight) {
    const float scale = engine::CanvasScaler::ScaleWithScreenSize(kReferenceResolution, kMatchWidthOrHeight,
                                                                  screenWidth, screenHeight);
    // Boxes placed from the middle of the screen (canvas y points up, screen y down).
    auto centred = [&](std::string id, engine::Vector2 offset, engine::Vector2 size) {
        // The offset names the box's centre, while the result holds its top left corner. Half the
        // width is therefore subtracted, and half the height is added before y is flipped.
        return engine::ForeseenPicture{std::move(id), screenWidth / 2 + (offset.x - size.x / 2) * scale,
                                       screenHeight / 2 - (offset.y + size.y / 2) * scale, size.x * scale,
                                       size.y * scale};
    };
    // Sizes, logo position and sprite name come from the builders' own constants, so a change to
    // those carries over. The backdrop's zero offset is written here and must match where the
    // backdrop is placed.
    return {
        centred(BackdropBuilder::PictureOf(Location::Erbil, "morning"), {0, 0},
                {BackdropBuilder::kCoverWidth, BackdropBuilder::kCoverHeight}),
        centred(MainMenuBuilder::kLogoSprite, MainMenuBuilder::kLogoPosition, MainMenuBuilder::kLogoSize)};
}

void MainGameScene::Register(const Catalogue& catalogue, SceneSprites& sprites,
                             const std::filesystem::path& assets) {
    const Catalogue* source = &catalogue;
    SceneSprites* set = &sprites;
    // The callback runs at each load, after this function has returned. It therefore keeps its own
    // copy of the asset path, and plain pointers to the catalogue and the sprites.
    engine::SceneManager::Register(kName, [source, set, assets](engine::Scene&) {
        SceneBuilder builder(*set, assets);
        Build(builder, *source);
    });
}

}  // namespace game
