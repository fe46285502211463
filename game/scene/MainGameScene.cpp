#include "game/scene/MainGameScene.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "game/customers/CustomerManager.h"
#include "game/customers/OrderQueueManager.h"
#include "game/day/CalendarManager.h"
#include "game/day/GameManager.h"
#include "game/day/LocationManager.h"
#include "game/day/TutorialManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/runtime/InputManager.h"
#include "game/foundation/runtime/ObjectPoolingManager.h"
#include "game/foundation/sound/SoundSetup.h"
#include "game/foundation/catalogue/Catalogue.h"
#include "game/scene/BackdropBuilder.h"
#include "game/panels/ComicPanel.h"
#include "game/panels/DailyLoginUI.h"
#include "game/panels/EndOfDayPanel.h"
#include "game/scene/SceneBuilder.h"
#include "game/screens/UIManager.h"

namespace game {

namespace {

template <class T>
T* Manager(engine::Object& parent, const char* name) {
    return engine::Object::Create(name, &parent)->AddComponent<T>();
}

// Calls into the game manager from buttons; the manager may be gone while the scene unloads.
template <class F>
std::function<void()> OnGame(F f) {
    return [f] {
        if (GameManager* game = GameManager::Instance()) f(*game);
    };
}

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
    engine::Object* managers = engine::Object::Create("Managers");
    // The save is loaded while the game manager registers, so the data manager comes first.
    Manager<DataManager>(*managers, "DataManager");
    Manager<ObjectPoolingManager>(*managers, "ObjectPoolingManager");
    Manager<InputManager>(*managers, "InputManager");
    if (engine::AudioEngine* audio = engine::AudioEngine::Current()) {
        engine::Object* sounds = engine::Object::Create("Sounds", managers);
        SoundSetup::Build(*sounds, audio->mixer(), catalogue.soundDatabase, out.soundErrors,
                          (builder.assets() / "sounds").string());
        for (const std::string& error : out.soundErrors) engine::Log::Warning(error);
    } else {
        engine::Log::Warning("No audio engine: the main scene is built without sounds");
    }
    auto* locations = Manager<LocationManager>(*managers, "LocationManager");
    auto* customers = Manager<CustomerManager>(*managers, "CustomerManager");
    auto* orders = Manager<OrderQueueManager>(*managers, "OrderQueueManager");
    auto* tutorials = Manager<TutorialManager>(*managers, "TutorialManager");
    Manager<CalendarManager>(*managers, "CalendarManager");
    auto* comic = Manager<ComicPanel>(*managers, "ComicPanel");
    auto* endOfDay = Manager<EndOfDayPanel>(*managers, "EndOfDayPanel");
    auto* dailyLogin = Manager<DailyLoginUI>(*managers, "DailyLoginUI");
    out.uiManager = Manager<UIManager>(*managers, "UIManager");

    // Switched on last, once every authored field is set.
    engine::Object* gameObject = engine::Object::Create("GameManager", managers);
    gameObject->SetActive(false);
    GameManager& game = *gameObject->AddComponent<GameManager>();
    out.gameManager = &game;

    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>();

    engine::Object* canvasObject = engine::Object::Create("Canvas");
    out.canvas = canvasObject->AddComponent<engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    scaler->SetMatchWidthOrHeight(0.5f);
    canvasObject->AddComponent<engine::GraphicRaycaster>();

    locations->_sceneBindings = BackdropBuilder::Build(builder, *canvasObject);

    engine::Object* screens = builder.Node("Screens", canvasObject, Place::Fill());
    out.customer = CustomerScreenBuilder::Build(builder, *screens);
    out.preparation = PreparationScreenBuilder::Build(builder, *screens, OnGame([](GameManager& g) {
                                                          g.ButtonTapSFX();
                                                          g.ClosePreparationPanel();
                                                      }));
    out.newDay = NewDayScreenBuilder::Build(builder, *screens, OnGame([](GameManager& g) {
                                                g.StartTapSFX();
                                                g.StartNewDay();
                                            }));
    out.mainMenu = MainMenuBuilder::Build(builder, *screens,
                                          {OnGame([](GameManager& g) {
                                               g.StartTapSFX();
                                               g.MainMenuTapToStart();
                                           }),
                                           OnGame([](GameManager& g) {
                                               g.ButtonTapSFX();
                                               g.OpenMenu();
                                           })});

    out.hud = HudBuilder::Build(builder, *canvasObject, OnGame([](GameManager& g) {
                                    g.ButtonTapSFX();
                                    g.OpenMenu();
                                }));
    engine::Object* popups = builder.Node("Popups", canvasObject, Place::Fill());
    out.languageWindow = LanguageWindowBuilder::Build(
        builder, *popups, OnGame([](GameManager& g) { g.ShowLocaliztionPanle(false); }),
        OnGame([](GameManager& g) { g.ButtonTapSFX(); }));
    out.pauseMenu = PauseMenuBuilder::Build(
        builder, *canvasObject,
        {OnGame([](GameManager& g) { g.CloseMenu(); }),
         OnGame([](GameManager& g) { g.OpenPrivacyPolicyURL(); }),
         OnGame([](GameManager& g) { g.ResetGameProgressAndQuit(); }),
         OnGame([](GameManager& g) { g.ExitGame(); }), OnGame([](GameManager& g) { g.ButtonTapSFX(); })});

    UIManager& ui = *out.uiManager;
    ui.currentScreenId = ScreenID::MainMenu;
    // The main menu first: it is the panel shown at start.
    ui.screens = {out.mainMenu.panel, out.newDay.panel, out.customer.panel, out.preparation.panel};
    AddTransitions(ui);
    ui.uIElements = {out.hud.cash, out.hud.clock, out.hud.pause};

    game.SetCustomerFlow(customers);
    game.SetOrderPlanner(orders);
    game.SetTutorialQueue(tutorials);
    game.SetComicPanel(comic);
    game.SetEndOfDayPanel(endOfDay);
    game.SetDailyLoginPopup(dailyLogin);
    game.Clock().SetTexts(out.hud.timeText, out.hud.calendarDateText);
    game.Clock().SetNewDayButton(SceneBuilder::LocaliserOf(*out.newDay.newDayButtonText),
                                 NewDayScreenBuilder::kNewDayLabel, NewDayScreenBuilder::kBeginDayLabel);
    game.Cash().SetDisplay(out.hud.cashText, out.hud.cashRectTransform);
    game.Cash().SetFloatingText(&HudBuilder::CashParticlePrefab(), &canvasObject->transform());
    game.SetMenuGameObject(out.pauseMenu.menu);
    StartupSettings& settings = game.Settings();
    settings.SetWidgets({out.pauseMenu.containerLabelsToggle, out.preparation.containerLabelsText, {},
                         out.pauseMenu.masterVolumeSlider, out.pauseMenu.versionText});
    settings.SetPrivacyPolicyURL(kPrivacyPolicyURL);
    settings.SetLocalizationWindow(out.languageWindow.window);
    settings.SetDatabases({&catalogue.shopDatabase, &catalogue.spriteDatabase, &catalogue.dialogueDatabase,
                           &catalogue.customerDatabase, &catalogue.locationDatabase, &catalogue.drinkDatabase});
    gameObject->SetActive(true);
    return out;
}

void MainGameScene::Register(const Catalogue& catalogue, SceneSprites& sprites, const std::filesystem::path& assets) {
    const Catalogue* source = &catalogue;
    SceneSprites* set = &sprites;
    engine::SceneManager::Register(kName, [source, set, assets](engine::Scene&) {
        SceneBuilder builder(*set, assets);
        Build(builder, *source);
    });
}

}  // namespace game
