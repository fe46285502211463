/*
 * Creates each manager as a component on its own child of one root object and collects the
 * pointers for the other builders. The game manager is made last, on an inactive object, and
 * receives the tutorials and the catalogue's databases while it is still off. A separate call
 * activates it after the rest of the scene has been wired.
 */
#include "game/scene/ManagersBuilder.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/day/CalendarManager.h"
#include "game/day/GameManager.h"
#include "game/day/LocationManager.h"
#include "game/day/TutorialManager.h"
#include "game/foundation/catalogue/Catalogue.h"
#include "game/foundation/runtime/InputManager.h"
#include "game/foundation/runtime/ObjectPoolingManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/sound/SoundSetup.h"
#include "game/screens/UIManager.h"

namespace game {

namespace {

template <class T>
T* Manager(engine::Object& parent, const char* name) {
    return engine::Object::Create(name, &parent)->AddComponent<T>();
}

// Without an audio engine this returns before the sounds object is created and leaves errors
// empty. Otherwise each problem found is logged as a warning and also stays in errors for the
// caller, and the build goes on.
void BuildSounds(engine::Object& managers, const Catalogue& catalogue, const std::filesystem::path& folder,
                 std::vector<std::string>& errors) {
    engine::AudioEngine* audio = engine::AudioEngine::Current();
    if (audio == nullptr) {
        engine::Log::Warning("No audio engine: the main scene is built without sounds");
        return;
    }
    engine::Object* sounds = engine::Object::Create("Sounds", &managers);
    SoundSetup::Build(*sounds, audio->mixer(), catalogue.soundDatabase, errors, folder.string());
    for (const std::string& error : errors) engine::Log::Warning(error);
}

}  // namespace

ManagersBuilder::Objects ManagersBuilder::Build(const Catalogue* catalogue,
                                                const std::filesystem::path& soundFolder) {
    Objects out;
    out.root = engine::Object::Create("Managers");
    Manager<DataManager>(*out.root, "DataManager");
    out.pool = Manager<ObjectPoolingManager>(*out.root, "ObjectPoolingManager");
    Manager<InputManager>(*out.root, "InputManager");
    if (catalogue != nullptr) BuildSounds(*out.root, *catalogue, soundFolder, out.soundErrors);
    out.locations = Manager<LocationManager>(*out.root, "LocationManager");
    out.tutorials = Manager<TutorialManager>(*out.root, "TutorialManager");
    out.calendar = Manager<CalendarManager>(*out.root, "CalendarManager");
    out.uiManager = Manager<UIManager>(*out.root, "UIManager");

    engine::Object* gameObject = engine::Object::Create("GameManager", out.root);
    // The object must be inactive before the component is added; on an active one the game manager
    // could start before its references are set.
    gameObject->SetActive(false);
    GameManager& game = *gameObject->AddComponent<GameManager>();
    out.gameManager = &game;
    game.SetTutorialQueue(out.tutorials);
    // The databases are passed by address, not copied, so the catalogue must outlive these
    // managers. With a null catalogue they stay unset, but the tutorial queue is wired either way.
    if (catalogue != nullptr) {
        game.Settings().SetDatabases({&catalogue->shopDatabase, &catalogue->spriteDatabase,
                                      &catalogue->dialogueDatabase, &catalogue->customerDatabase,
                                      &catalogue->locationDatabase, &catalogue->drinkDatabase});
        out.calendar->calendarDatabase = &catalogue->calendarDatabase;
    }
    return out;
}

// Expects the result of Build, as the game manager pointer is not checked for null.
void ManagersBuilder::SwitchOn(const Objects& managers) {
    managers.gameManager->gameObject().SetActive(true);
}

}  // namespace game
