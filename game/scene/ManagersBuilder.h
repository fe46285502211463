#pragma once
// Installs the main scene's managers under one "Managers" object: the data manager first (the game
// manager loads the save while it registers), the object pool, the input map, the sounds, the cities,
// the tutorials, the calendar, the screen manager and the game manager, and wires the day's own
// collaborators and the catalogue's databases into the game manager. The game manager is built switched
// off: every other builder wires it, then SwitchOn starts it.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace game {

class CalendarManager;
class Catalogue;
class GameManager;
class LocationManager;
class ObjectPoolingManager;
class TutorialManager;
class UIManager;

class ManagersBuilder {
public:
    struct Objects {
        engine::Object* root = nullptr;  // parent of every manager; other builders add theirs here
        GameManager* gameManager = nullptr;
        UIManager* uiManager = nullptr;
        LocationManager* locations = nullptr;
        TutorialManager* tutorials = nullptr;
        CalendarManager* calendar = nullptr;
        ObjectPoolingManager* pool = nullptr;
        std::vector<std::string> soundErrors;  // clips or groups the sound set could not resolve
    };

    // With a catalogue the databases are wired and, on the current audio engine's mixer, the sounds are
    // built from the clips in soundFolder (without an audio engine the scene is silent, with a warning).
    // Without one, neither.
    static Objects Build(const Catalogue* catalogue, const std::filesystem::path& soundFolder = {});
    // Switches the game manager on once everything is wired; its start checks the references.
    static void SwitchOn(const Objects& managers);
};

}  // namespace game
