/*
 * Brings the main scene from a loaded save record to a playable state and keeps two player
 * settings, label visibility and master volume, in step with the stored preferences. Each setting
 * is read once at start, applied, and then handed to a widget listener that applies and stores
 * later changes. Scene references, set beforehand through the setters, may be null, and the steps
 * that use them are then skipped. The initial shop items are added either ahead of the first start
 * or as its first step.
 */
#include "game/day/StartupSettings.h"

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/day/GameManager.h"
#include "game/day/ISkinTarget.h"
#include "game/day/LocationManager.h"
#include "game/day/UnlockableItem.h"
#include "game/foundation/catalogue/ShopBaseScriptableObject.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/runtime/BuildEnvironmentInfo.h"
#include "game/foundation/runtime/GameEvents.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/screens/LanguageController.h"

namespace game {

// Reading and writing both take the key from here, so a changed prefix affects both alike and
// leaves values stored under the old key unread.
std::string StartupSettings::ContainerLabelKey() {
    return BuildEnvironmentInfo::PreferenceKey("ContainerLabel_");
}
std::string StartupSettings::MasterVolumeKey() {
    return BuildEnvironmentInfo::PreferenceKey("MasterVolume_");
}

void StartupSettings::SetSettingsWidgets(engine::Toggle* containerLabelsToggle,
                                         engine::Slider* masterVolumeSlider, engine::Text* versionText) {
    widgets_.containerLabelsToggle = containerLabelsToggle;
    widgets_.masterVolumeSlider = masterVolumeSlider;
    widgets_.versionText = versionText;
}

void StartupSettings::SetContainerLabels(engine::Text* containerLabelsText,
                                         std::vector<engine::Object*> containerLabels) {
    widgets_.containerLabelsText = containerLabelsText;
    widgets_.containerLabels = std::move(containerLabels);
}

// Appends to the list and keeps what is already in it, so several owners can report into one
// vector.
void StartupSettings::AddMissingReferences(std::vector<std::string>& missing) const {
    if (widgets_.containerLabelsToggle == nullptr) missing.emplace_back("containerLabelsToggle");
    if (widgets_.containerLabelsText == nullptr) missing.emplace_back("containerLabelsText");
    if (widgets_.masterVolumeSlider == nullptr) missing.emplace_back("masterVolumeSlider");
    if (widgets_.versionText == nullptr) missing.emplace_back("versionText");
    if (LocalaztionWindow == nullptr) missing.emplace_back("LocalaztionWindow");
    if (databases_.shopDatabase == nullptr) missing.emplace_back("shopDatabase");
}

// The flag is set only after the items went in. When the record or the database is not there yet,
// it stays false and FirstStart tries again.
void StartupSettings::AddInitialShopItems() {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr || databases_.shopDatabase == nullptr) return;
    for (const ShopBaseScriptableObject* item : databases_.shopDatabase->initialUnlockedShopItems) {
        if (item != nullptr) data->AddUnlockedShopItem(item->id);
    }
    initialItemsAdded_ = true;
}

void StartupSettings::FirstStart(GameManager& game) {
    if (!initialItemsAdded_) AddInitialShopItems();
    // Unlocks are filled in before the scene items initialise, and the items before the backdrops,
    // time and cash are refreshed.
    game.BackfillUnlocksForAllLocations();
    for (UnlockableItem* item : unlockableItems_) {
        if (item != nullptr) item->Initialize();
    }
    for (ISkinTarget* item : skinnableItems_) {
        if (item != nullptr) item->Initialize();
    }
    SetUpContainerLabels();
    game.Cash().TakeTextColor();
    if (LocationManager* locations = LocationManager::Instance()) locations->RefreshLocationBackground();
    game.RefreshTimeOfDayBackgrounds();
    if (GameDataVersion5* data = DataManager::GameData()) {
        // The event carries the saved time of day, so it is raised only when a record is loaded.
        GameEvents::RaiseTimeOfDayChanged(data->GetDayGameTime().time);
    }
    game.RefreshCashUI();
    game.SetMainMenuSoundProfile();
    if (widgets_.versionText != nullptr) widgets_.versionText->SetText("v" + engine::AppInfo::Version());
    SetUpMasterVolume();
    LanguageController::ApplyStartupLanguage();
}

void StartupSettings::SetUpContainerLabels() {
    // A missing preference counts as 1, so labels are shown on a first launch; a stored value
    // other than 1 hides them.
    const bool labelsShown = engine::Preferences::GetInt(ContainerLabelKey(), 1) == 1;
    if (engine::Toggle* toggle = widgets_.containerLabelsToggle) {
        toggle->SetIsOnWithoutNotify(labelsShown);
        toggle->onValueChanged().AddListener([this](bool isOn) { OnContainerLabelVisibilityChanged(isOn); });
    }
    // Called directly because the toggle was set without notifying its listeners. It also applies
    // the stored choice when the scene has no toggle.
    OnContainerLabelVisibilityChanged(labelsShown);
}

void StartupSettings::SetUpMasterVolume() {
    float volume = engine::Preferences::GetFloat(MasterVolumeKey(), 1.0f);
    engine::Slider* slider = widgets_.masterVolumeSlider;
    if (slider != nullptr) {
        slider->SetValue(volume);
        // Read back so that the volume applied below is the one the slider actually holds after
        // SetValue.
        volume = slider->value();
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->SetMasterVolume(volume);
    // The listener is added after SetValue, so setting the stored value does not come back as a
    // player's change and get written again.
    if (slider != nullptr)
        slider->onValueChanged().AddListener([this](float value) { OnMasterVolumeChanged(value); });
}

void StartupSettings::OnContainerLabelVisibilityChanged(bool isOn) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundType::Button);
    if (widgets_.containerLabelsText != nullptr) widgets_.containerLabelsText->gameObject().SetActive(isOn);
    for (engine::Object* label : widgets_.containerLabels) {
        if (label != nullptr) label->SetActive(isOn);
    }
    // Stored as 1 or 0, the form that the == 1 test in SetUpContainerLabels reads.
    engine::Preferences::SetInt(ContainerLabelKey(), isOn ? 1 : 0);
    engine::Preferences::Save();
}

// Runs for each value the slider reports, so one drag can save the preferences many times.
void StartupSettings::OnMasterVolumeChanged(float value) {
    engine::Preferences::SetFloat(MasterVolumeKey(), value);
    engine::Preferences::Save();
    if (SoundManager* sound = SoundManager::Instance()) sound->SetMasterVolume(value);
}

void StartupSettings::ShowLocaliztionPanle(bool show) {
    if (LocalaztionWindow == nullptr) return;
    engine::Object& window = LocalaztionWindow->gameObject();
    // Tweens registered on the window object are ended before a new fade is started.
    engine::Tweens::Kill(&window);
    // The fade ends half a second later, when the window may be gone with its scene. The callbacks
    // therefore hold a handle and test it instead of capturing this or a raw pointer.
    const engine::Handle<engine::CanvasGroup> group(LocalaztionWindow);
    if (show) {
        // Activated before the fade, since an inactive window would not be drawn while its alpha
        // rises.
        window.SetActive(true);
        engine::DoFade(*LocalaztionWindow, 1.0f, 0.5f).SetEase(engine::Ease::OutQuad).OnComplete([group] {
            if (engine::CanvasGroup* g = group.Get()) {
                g->SetInteractable(true);
                g->SetBlocksRaycasts(true);
            }
        });
    } else {
        // The window stays active until the fade has finished; switching it off at once would hide
        // the fade.
        engine::DoFade(*LocalaztionWindow, 0.0f, 0.5f).SetEase(engine::Ease::InQuad).OnComplete([group] {
            if (engine::CanvasGroup* g = group.Get()) g->gameObject().SetActive(false);
        });
    }
}

void StartupSettings::ExitGame() {
    if (engine::World* world = engine::World::CurrentOrNull()) world->Quit();
}

// The save is cleared before quitting is asked for, so it is gone even when there is no current
// world to quit.
void StartupSettings::ResetGameProgressAndQuit() {
    DataManager::ClearSave();
    ExitGame();
}

}  // namespace game
