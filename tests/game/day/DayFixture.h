/*
 * Builds a small but working main scene for the day's tests, on a private data folder, in-memory
 * preferences and an audio mixer that tests can read. SetUp redirects storage first and then lets
 * Build create the managers, put the fakes in place of the collaborators and wire the widgets.
 * Tests edit the save through Data, move time with headless.Step and read results from the
 * widgets, the log and the fakes. State written before the first Step is what start-up finds, so
 * tests of saved values set them there.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "DayFakes.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/localization/LocalizedText.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/day/CalendarManager.h"
#include "game/day/GameManager.h"
#include "game/day/LocationManager.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/runtime/GameEvents.h"
#include "game/foundation/runtime/ObjectPoolingManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/sound/SoundMixerGroups.h"
#include "game/scene/BackdropBuilder.h"
#include "game/scene/CustomersBuilder.h"
#include "game/scene/HudBuilder.h"
#include "game/scene/LanguageWindowBuilder.h"
#include "game/scene/ManagersBuilder.h"
#include "game/scene/NewDayScreenBuilder.h"
#include "game/scene/PanelsBuilder.h"
#include "game/scene/PauseMenuBuilder.h"
#include "game/scene/PreparationScreenBuilder.h"
#include "game/screens/UIElement.h"
#include "game/screens/UIManager.h"
#include "support/HeadlessWorld.h"
#include "support/TestTemp.h"

namespace game::testing {

// The main scene's managers with the game manager's HUD, cash display, floating-text template, backdrops
// (Erbil and Baghdad have them; other cities none) and settings widgets, on a fresh save in a temporary
// data folder, preferences in memory; the collaborators above the day are fakes that record what they
// were asked. The intro comic counts as seen. Nothing has stepped yet: the first Step runs the game
// manager's start-up.
class DayFixture : public ::testing::Test {
public:
    // Set on the cash text before it is wired, so a test can tell that the game manager picked up
    // the scene's own colour.
    static constexpr engine::Color kCashColor{0.9f, 0.8f, 0.2f, 1.0f};
    static constexpr engine::Vector2 kCashRest{-120.0f, -40.0f};

    // The two backdrops of one city, owned by the scene; null until Bind has filled them.
    struct Backdrops {
        engine::CanvasGroup* dusk = nullptr;
        engine::CanvasGroup* night = nullptr;
    };

    // The order matters. Folder and preferences are redirected before the scene is built, because
    // creating the managers already touches the save: initial shop items are owned from that
    // moment on. Old listeners are dropped before new managers can add theirs.
    void SetUp() override {
        static std::atomic<int> serial{0};
        // Process id plus counter keep test processes and the tests within one process apart:
        // process 812 would use zv_day_812_0, then zv_day_812_1.
        dir = engine::TestTemp() / ("zv_day_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        // A process id can come round again, so a folder left by an earlier run is emptied first.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::DataFolder::Override(dir);
        engine::Preferences::UseMemory();
        GameEvents::ClearAll();
        groups = SoundMixerGroups::Build(audio.mixer());
        headless.BuildScene([this](engine::Scene& scene) { Build(scene); });
        // Has to follow BuildScene, since it edits the save that the built managers use. Without
        // it a day start would open the intro comic first.
        Data().comicData.seenComicPages.push_back(ComicPage::IntroductionToGameErbilCity);
    }
    void TearDown() override {
        // Tests add listeners that capture their own local variables; left registered, these would
        // point at dead variables in the next test.
        GameEvents::ClearAll();
        engine::DataFolder::Override({});
        std::filesystem::remove_all(dir);
    }

    // A reference into the live save: edits take effect directly and later changes by the game
    // show through it.
    GameDataVersion5& Data() { return *DataManager::GameData(); }
    // Returns a copy, so changing the result leaves the save alone; use PlaceCity or
    // SetDayGameTime to move the clock.
    DayGameTime Clock() { return Data().GetDayGameTime(); }

    // Puts the current city at a day and time (a record edit, as a loaded save would be).
    void PlaceCity(Location city, int day, int hour = 7, int minute = 30) {
        Data().location = city;
        Data().SetDayGameTime(DayGameTime(day, hour, minute));
    }

    // Runs start-up, then starts a day without advancing and lets its start sequence play.
    void RunDay() {
        headless.Step();
        game->StartNewDay(false);
        headless.Step(3);
    }

    // The floating cash texts on show (pooled clones of the template).
    std::vector<engine::Text*> FloatingTexts() {
        std::vector<engine::Text*> shown;
        for (engine::Text* text : canvas->GetComponentsInChildren<engine::Text>()) {
            // Compares the address of the source prefab, which leaves out the cash, time, day and
            // other texts on the same canvas.
            if (text->gameObject().sourcePrefab() == &floatingPrefab) shown.push_back(text);
        }
        return shown;
    }

    // Reads the mixer itself rather than the stored preference, so a test sees the volume that
    // reaches the sound output.
    float MasterDecibels() {
        float db = 0;
        audio.mixer().GetFloat(SoundManager::MIXER_MASTER_VOLUME, db);
        return db;
    }

    std::filesystem::path dir;
    DayFakes fakes;                     // outlives the scene that points at it
    // A test class that needs items must add them before it calls SetUp, because Build hands the
    // database over.
    ShopDatabaseScriptableObject shop;  // no initial items
    engine::HeadlessWorld headless;
    engine::AudioEngine audio;
    SoundMixerGroups groups;
    // Each instance gets a text and a canvas group on its root.
    engine::Prefab floatingPrefab{"CashParticle", [](engine::Object& root) {
                                      root.AddComponent<engine::Text>();
                                      root.AddComponent<engine::CanvasGroup>();
                                  }};

    // These pointers and the ones below are borrowed from the scene. They stay null until SetUp
    // has run Build.
    GameManager* game = nullptr;
    UIManager* ui = nullptr;
    CalendarManager* calendar = nullptr;
    ObjectPoolingManager* pool = nullptr;
    engine::Object* canvas = nullptr;
    engine::Text* cashText = nullptr;
    engine::Text* timeText = nullptr;
    engine::Text* dayText = nullptr;
    engine::Object* menu = nullptr;
    engine::Toggle* labelsToggle = nullptr;
    engine::Text* labelsText = nullptr;
    engine::Object* label = nullptr;
    engine::Slider* volumeSlider = nullptr;
    engine::Text* versionText = nullptr;
    engine::Text* newDayButtonText = nullptr;
    engine::CanvasGroup* languageWindow = nullptr;
    Backdrops erbil;
    Backdrops baghdad;

private:
    // Creates both backdrops of a city, keeps them in the fixture's struct and returns a binding
    // to the same objects, so tests watch exactly what the location manager fades. The canvas must
    // exist already.
    LocationSceneBinding Bind(engine::Scene& scene, Location city, Backdrops& backdrops) {
        backdrops = {scene.CreateObject("Dusk", canvas)->AddComponent<engine::CanvasGroup>(),
                     scene.CreateObject("Night", canvas)->AddComponent<engine::CanvasGroup>()};
        // Both start fully transparent, so an alpha above zero later on can only come from a fade.
        backdrops.dusk->SetAlpha(0);
        backdrops.night->SetAlpha(0);
        LocationSceneBinding binding;
        binding.location = city;
        binding.duskBackgroundCanvasGroup = backdrops.dusk;
        binding.nightBackgroundCanvasGroup = backdrops.night;
        return binding;
    }

    // The scene's own builders install and wire everything; only the widgets are plain stand-ins.
    void Build(engine::Scene& scene) {
        ManagersBuilder::Objects managers = ManagersBuilder::Build(nullptr);
        game = managers.gameManager;
        ui = managers.uiManager;
        pool = managers.pool;
        calendar = managers.calendar;
        SoundManager* sound = scene.CreateObject("Sound", managers.root)->AddComponent<SoundManager>();
        sound->soundEffectAudioSourceSlots.clear();
        // Points the sound manager at the fixture's mixer, the one that MasterDecibels and the
        // tests read.
        sound->audioMixer = &audio.mixer();
        CustomersBuilder::Build(*managers.root, *game);
        PanelsBuilder::Build(*managers.root, *game);
        // Comes after the customer and panel builders, which install the scene's own
        // collaborators; registered earlier, the fakes could be replaced by those.
        fakes.Register(*game);
        game->Settings().SetDatabases({&shop});

        // Created before the backdrops and widgets, which all hang below it.
        canvas = scene.CreateObject("Canvas", nullptr);
        BackdropBuilder::Wire({Bind(scene, Location::Erbil, erbil), Bind(scene, Location::Baghdad, baghdad)},
                              *managers.locations);

        engine::Object* cash = scene.CreateObject("Cash", canvas);
        cashText = cash->AddComponent<engine::Text>();
        cashText->SetColor(kCashColor);
        // The element's visible position and the transform agree, so the cash display starts out
        // at its place of rest.
        cash->AddComponent<UIElement>()->visibleAnchorPosition = kCashRest;
        cash->transform().SetAnchoredPosition(kCashRest);
        timeText = scene.CreateObject("Time", canvas)->AddComponent<engine::Text>();
        dayText = scene.CreateObject("Day", canvas)->AddComponent<engine::Text>();
        // Designated initialisers have to keep the order in which the struct declares its fields;
        // a field left out takes its default.
        HudBuilder::Wire({.cashText = cashText,
                          .cashRectTransform = &cash->transform(),
                          .timeText = timeText,
                          .calendarDateText = dayText,
                          .cashParticlePrefab = &floatingPrefab,
                          .canvas = &canvas->transform()},
                         *game);

        menu = scene.CreateObject("PauseMenu", canvas);
        // Inactive from the start, so that an active menu in a test means the game opened it.
        menu->SetActive(false);
        labelsToggle = scene.CreateObject("LabelsToggle", menu)->AddComponent<engine::Toggle>();
        volumeSlider = scene.CreateObject("Volume", menu)->AddComponent<engine::Slider>();
        versionText = scene.CreateObject("Version", menu)->AddComponent<engine::Text>();
        PauseMenuBuilder::Wire({.menu = menu,
                                .containerLabelsToggle = labelsToggle,
                                .masterVolumeSlider = volumeSlider,
                                .versionText = versionText},
                               *game);

        labelsText = scene.CreateObject("LabelsText", canvas)->AddComponent<engine::Text>();
        label = scene.CreateObject("Label", canvas);
        PreparationScreenBuilder::Wire({.containerLabelsText = labelsText, .containerLabels = {label}},
                                       *game);

        engine::Object* newDayButton = scene.CreateObject("NewDayButton", canvas);
        newDayButtonText = newDayButton->AddComponent<engine::Text>();
        newDayButton->AddComponent<engine::LocalizedText>();
        NewDayScreenBuilder::Wire({.newDayButtonText = newDayButtonText}, *game);

        engine::Object* window = scene.CreateObject("LanguageWindow", canvas);
        languageWindow = window->AddComponent<engine::CanvasGroup>();
        // Transparent and inactive, so tests can check separately that the window was switched on
        // and that it faded in.
        languageWindow->SetAlpha(0);
        window->SetActive(false);
        LanguageWindowBuilder::Wire({.window = languageWindow}, *game);
        // Stays last: by now every widget and fake is in place. Wiring added below this line would
        // reach managers that are already switched on.
        ManagersBuilder::SwitchOn(managers);
    }
};

}  // namespace game::testing
