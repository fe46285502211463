#pragma once
// The main scene's start-up and the settings of the pause menu: the shop's initial items at creation,
// the first-start order (items, container labels, backdrops, time, cash, sound, version, volume,
// language), the container-label switch and the master volume with their stored preferences, the
// first-launch language window, the privacy address, quitting and resetting the progress. It holds the
// catalogue databases that other parts reach through the game manager. The widgets are the scene's.
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class Object;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class DrinkDatabaseScriptableObject;
class GameManager;
class ISkinTarget;
class LocationDatabaseScriptableObject;
class ShopDatabaseScriptableObject;
class UnlockableItem;
struct CustomerDatabaseScriptableObject;
struct DialogueDatabaseScriptableObject;
struct SpriteDatabaseScriptableObject;

class StartupSettings {
public:
    // The catalogue databases; they must outlive the scene.
    struct Databases {
        const ShopDatabaseScriptableObject* shopDatabase = nullptr;
        const SpriteDatabaseScriptableObject* spriteDatabase = nullptr;
        const DialogueDatabaseScriptableObject* dialogueDatabase = nullptr;
        const CustomerDatabaseScriptableObject* customerDatabase = nullptr;
        const LocationDatabaseScriptableObject* locationDatabase = nullptr;
        const DrinkDatabaseScriptableObject* drinkDatabase = nullptr;
    };
    // The settings widgets of the pause menu and what they show or hide.
    struct Widgets {
        engine::Toggle* containerLabelsToggle = nullptr;
        engine::Text* containerLabelsText = nullptr;
        std::vector<engine::Object*> containerLabels;
        engine::Slider* masterVolumeSlider = nullptr;
        engine::Text* versionText = nullptr;
    };

    // The stored preference keys of the settings.
    static std::string ContainerLabelKey();
    static std::string MasterVolumeKey();

    void SetDatabases(const Databases& databases) { databases_ = databases; }
    const Databases& databases() const { return databases_; }
    // The pause menu's settings widgets.
    void SetSettingsWidgets(engine::Toggle* containerLabelsToggle, engine::Slider* masterVolumeSlider,
                            engine::Text* versionText);
    // What the container-label switch shows or hides: a text and the labels under the containers.
    void SetContainerLabels(engine::Text* containerLabelsText, std::vector<engine::Object*> containerLabels);
    const Widgets& widgets() const { return widgets_; }
    void SetLocalizationWindow(engine::CanvasGroup* window) { LocalaztionWindow = window; }
    engine::CanvasGroup* localizationWindow() const { return LocalaztionWindow; }
    void SetPrivacyPolicyURL(std::string url) { privacyPolicyURL_ = std::move(url); }
    const std::string& privacyPolicyURL() const { return privacyPolicyURL_; }
    void SetUnlockableItems(std::vector<UnlockableItem*> items) { unlockableItems_ = std::move(items); }
    const std::vector<UnlockableItem*>& unlockableItems() const { return unlockableItems_; }
    void SetSkinnableItems(std::vector<ISkinTarget*> items) { skinnableItems_ = std::move(items); }
    const std::vector<ISkinTarget*>& skinnableItems() const { return skinnableItems_; }
    // Names of the scene references that are not set.
    void AddMissingReferences(std::vector<std::string>& missing) const;

    // Creation: the shop's initial items join the save record's owned items (once).
    void AddInitialShopItems();
    // The first start of the game manager, in its order.
    void FirstStart(GameManager& game);

    // Settings handlers: apply the choice and store it at once.
    void OnContainerLabelVisibilityChanged(bool isOn);
    void OnMasterVolumeChanged(float value);
    // Fades the first-launch language window in (then it takes input) or out (then it is switched off).
    void ShowLocaliztionPanle(bool show);
    // Quits the application (at the end of the frame when called inside one).
    static void ExitGame();
    // Deletes the save file and quits; the preferences stay.
    static void ResetGameProgressAndQuit();

private:
    void SetUpContainerLabels();
    void SetUpMasterVolume();

    Databases databases_;
    Widgets widgets_;
    engine::CanvasGroup* LocalaztionWindow = nullptr;
    std::string privacyPolicyURL_;  // empty: the privacy button does nothing
    std::vector<UnlockableItem*> unlockableItems_;
    std::vector<ISkinTarget*> skinnableItems_;
    bool initialItemsAdded_ = false;
};

}  // namespace game
