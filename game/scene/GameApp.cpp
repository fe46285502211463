/*
 * Starts the game in two stages: Load reads the data into the app, then Start connects audio,
 * window and scenes to a world. The app owns the audio engine, sprites, catalogue and optional
 * store, while global services hold only plain pointers to some of them. The destructor therefore
 * withdraws those pointers before the members go.
 */
#include "game/scene/GameApp.h"

#include <future>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/services/store/SandboxStore.h"
#include "engine/services/store/StoreConfiguration.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "game/foundation/catalogue/Catalogue.h"
#include "game/foundation/catalogue/CatalogueLoader.h"
#include "game/foundation/catalogue/SpriteLookup.h"
#include "game/foundation/runtime/GameIdentity.h"
#include "game/foundation/save/DataManager.h"
#include "game/scene/MainGameScene.h"
#include "game/scene/PrivacyConsentScene.h"
#include "game/scene/SceneSprites.h"
#include "game/scene/ShopScreenBuilder.h"
#include "game/screens/LanguageController.h"
#include "game/screens/LocalizationSetup.h"
#include "game/screens/ScreenResolutionWatcher.h"

namespace game {

// options_ is declared before sprites_ and so is initialised first, which lets the sprite folder
// be taken from the moved-in options.
GameApp::GameApp(Options options)
    : options_(std::move(options)),
      audio_(std::make_unique<engine::AudioEngine>()),
      sprites_(std::make_unique<SceneSprites>(options_.assets / "sprites")) {
    GameIdentity::Install();
    // Views below the scene (order cards, customers) show catalogue sprites through this lookup.
    SpriteLookup::SetResolver([sprites = sprites_.get()](std::string_view id) { return sprites->Get(id); });
}

// The body runs before any member is destroyed, so neither the store service nor the sprite lookup
// is left pointing at a freed object.
GameApp::~GameApp() {
    if (store_) engine::StoreService::Install(nullptr);
    SpriteLookup::SetResolver({});
}

void GameApp::InstallSandboxStore() {
    std::vector<std::string> problems;
    auto products = engine::StoreConfiguration::Read(
        options_.assets / "catalogue" / ShopScreenBuilder::kStoreConfiguration, problems);
    // Problems in the configuration are logged and do not stop the start; the store is made from
    // whatever products were returned.
    for (const std::string& problem : problems) engine::Log::Warning("[Store] " + problem);
    engine::Log::Info("[Store] The sandbox store sells " + std::to_string(products.size()) +
                      " configured product(s) and confirms every purchase; no money changes hands");
    store_ = std::make_unique<engine::SandboxStore>(std::move(products));
    // The service gets a plain pointer; store_ keeps the ownership.
    engine::StoreService::Install(store_.get());
}

bool GameApp::Load(std::string* error) {
    // Callers may pass a null error when they only need the result.
    auto fail = [error](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    // The catalogue is read on another thread while this one reads the tables; started first, before the
    // first screen's rasterising threads fill the cores and fault in their memory.
    std::future<CatalogueLoader::Result> reading =
        std::async(std::launch::async, CatalogueLoader::Load, options_.assets / "catalogue");
    // An existing save rules out this early work, because the main menu is the known first screen
    // only on a new save.
    if (options_.straightToMainScene && !std::filesystem::exists(DataManager::SaveFilePath())) {
        engine::Platform::Current().Foresee(MainGameScene::FirstScreen(
            static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())));
    }
    std::string why;
    const std::string tables = (options_.assets / "localization").string();
    const bool tablesRead = LocalizationSetup::Load(engine::Localization::Instance(), tables, &why);
    // Waits for the catalogue thread before any failure returns. The table result is checked
    // later, so if both fail the catalogue's error is the one reported.
    CatalogueLoader::Result loaded = reading.get();
    if (!loaded.catalogue) return fail("The catalogue cannot be loaded: " + loaded.error);
    catalogue_ = std::move(loaded.catalogue);
    if (!tablesRead) return fail("The localisation tables in " + tables + " cannot be loaded: " + why);
    // Texts are localised as the scene builds them, so the language must be set before.
    LanguageController::ApplyStartupLanguage();

    const std::string fontPath = (options_.assets / "fonts" / "ZimbrelSans.ttf").string();
    std::shared_ptr<engine::Font> font = engine::Font::Load(fontPath, &why);
    if (!font) return fail("The game's font " + fontPath + " cannot be read: " + why);
    engine::Text::SetDefaultFont(std::move(font));
    // A second Load keeps the store already installed, so the service's pointer stays valid.
    if (options_.sandboxStore && !store_) InstallSandboxStore();
    return true;
}

void GameApp::Start(engine::World& world, bool throughConsentGate) {
    if (!catalogue_) {
        engine::Log::Error("GameApp::Start before a successful Load: the main scene is not started");
        return;
    }
    audio_->AttachTo(world);
    engine::World* clockOwner = &world;
    // Captures a pointer to the world and asks its clock on each call, so the backend gets the
    // current time and not the time at start.
    auto realSeconds = [clockOwner] { return clockOwner->clock().Now(); };
    if (options_.audioDevice) {
        audio_->SetBackend(options_.audioDevice(*audio_, realSeconds));
    } else {
        audio_->SetBackend(std::make_unique<engine::NullAudioBackend>(realSeconds));
    }
    engine::Platform& platform = engine::Platform::Current();
    platform.SetWindowTitle(GameIdentity::kName);
    platform.SetWindowIcon(sprites_->FileOf(GameIdentity::kIconSprite));
    ScreenResolutionWatcher::ResetForLoad();  // before any scene object listens to it
    // Both scenes are registered whichever one loads first, since the gate needs the main scene to
    // be known when it passes on to it.
    MainGameScene::Register(*catalogue_, *sprites_, options_.assets);
    // The consent gate comes first and loads the main scene itself.
    PrivacyConsentScene::Register(*sprites_, options_.assets);
    engine::SceneManager::LoadScene(throughConsentGate ? PrivacyConsentScene::kName : MainGameScene::kName);
}

}  // namespace game
