// GameManager: creation and first start, the main-menu tap, screen switches and sound profiles, pause,
// Escape and the settings.
#include "game/day/GameManager.h"

#include <algorithm>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Preferences.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/day/CalendarManager.h"
#include "game/day/LocationManager.h"
#include "game/day/TutorialManager.h"
#include "game/day/UnlockableItem.h"
#include "game/foundation/runtime/BuildEnvironmentInfo.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/runtime/GameEvents.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/catalogue/ShopBaseScriptableObject.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/preparation/items/Highlightable.h"
#include "game/preparation/items/SkinnableItem.h"
#include "game/screens/ComicPanel.h"
#include "game/screens/DailyLoginUI.h"
#include "game/screens/LanguageController.h"
#include "game/screens/UIManager.h"

namespace game {

namespace {

engine::Sequence OpenScreen(ScreenID id) {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) {
        engine::Log::Warning("No screen manager: the screen " + engine::Fmt::Enum(id) + " cannot open");
        return {};
    }
    return ui->OpenScreen(id, false);
}

void SetSoundProfile(float ambient, float music, float effects) {
    SoundManager* sound = SoundManager::Instance();
    if (sound == nullptr) return;
    sound->SetAmbientVolume(ambient);
    sound->SetMusicVolume(music);
    sound->SetSFXVolume(effects);
}

void PlaySound(SoundType type) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(type);
}

}  // namespace

std::string GameManager::ContainerLabelKey() {
    return BuildEnvironmentInfo::PreferenceKey("ContainerLabel_");
}
std::string GameManager::MasterVolumeKey() {
    return BuildEnvironmentInfo::PreferenceKey("MasterVolume_");
}

// --------------------------------------------------------------------------------- creation and start

void GameManager::OnInstanceAwake() {
    DataManager::Load();
    if (shopDatabase != nullptr) AddInitialShopItems();
}

void GameManager::AddInitialShopItems() {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    for (const ShopBaseScriptableObject* item : shopDatabase->initialUnlockedShopItems) {
        if (item != nullptr) data->AddUnlockedShopItem(item->id);
    }
    initialItemsAdded_ = true;
}

void GameManager::Start() {
    if (!initialItemsAdded_ && shopDatabase != nullptr) AddInitialShopItems();
    BackfillUnlocksForAllLocations();
    for (UnlockableItem* item : unlockableItems) {
        if (item != nullptr) item->Initialize();
    }
    for (SkinnableItem* item : skinnableItems) {
        if (item != nullptr) item->Initialize();
    }

    const bool labelsShown = engine::Preferences::GetInt(ContainerLabelKey(), 1) == 1;
    if (containerLabelsToggle != nullptr) {
        containerLabelsToggle->SetIsOnWithoutNotify(labelsShown);
        containerLabelsToggle->onValueChanged().AddListener(
            [this](bool isOn) { OnContainerLabelVisibilityChanged(isOn); });
    }
    OnContainerLabelVisibilityChanged(labelsShown);

    if (cashText != nullptr) cashTextColor = cashText->color();
    if (LocationManager* locations = LocationManager::Instance()) locations->RefreshLocationBackground();
    RefreshTimeOfDayBackgrounds();
    if (GameDataVersion5* data = DataManager::GameData()) {
        GameEvents::RaiseTimeOfDayChanged(data->GetDayGameTime().time);
    }
    RefreshCashUI();
    SetMainMenuSoundProfile();
    if (versionText != nullptr) versionText->SetText("v" + engine::AppInfo::Version());

    float volume = engine::Preferences::GetFloat(MasterVolumeKey(), 1.0f);
    if (masterVolumeSlider != nullptr) {
        masterVolumeSlider->SetValue(volume);
        volume = masterVolumeSlider->value();
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->SetMasterVolume(volume);
    if (masterVolumeSlider != nullptr) {
        masterVolumeSlider->onValueChanged().AddListener(
            [this](float value) { OnMasterVolumeChanged(value); });
    }
    LanguageController::ApplyStartupLanguage();
}

// -------------------------------------------------------------------------------------- the main menu

void GameManager::MainMenuTapToStart() {
    if (IsDayActive() || firstDayStartPending_) {
        engine::Log::Info("Main-menu tap ignored: a day is already starting or running");
        return;
    }
    if (const UIManager* ui = UIManager::Instance();
        ui != nullptr && (ui->currentScreenId != ScreenID::MainMenu || ui->transitionSequence.IsActive())) {
        engine::Log::Info("Main-menu tap ignored: the main menu is not on show");
        return;
    }
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;

    if (data->location != Location::Erbil || !IsBeginningOfDayOfCity()) {
        engine::Log::Info("Not First Time Open The Game");
        OpenScreen(ScreenID::NewDay);
        if (!data->dailyLogin.isRewardClaimedToday) {
            if (DailyLoginUI* login = DailyLoginUI::Instance()) login->OpenDailyLogin();
        }
    } else if (LanguageController::HasChosenLanguage()) {
        engine::Log::Info("First day, language already chosen");
        StartNewDay(false);
    } else {
        engine::Log::Info("First Time Open The Game");
        ShowLocaliztionPanle(true);
        firstDayStartPending_ = StartRoutine(StartFirstDayAfterLanguage()).IsRunning();
    }
    RefreshTimeUI();
    RefreshCashUI();
    RefreshNewDayButtonText();
}

engine::Routine GameManager::StartFirstDayAfterLanguage() {
    co_await engine::WaitForSeconds(0.8f);
    firstDayStartPending_ = false;
    StartNewDay(false);
}

void GameManager::ShowLocaliztionPanle(bool show) {
    if (LocalaztionWindow == nullptr) return;
    engine::Object& window = LocalaztionWindow->gameObject();
    engine::Tweens::Kill(&window);
    const engine::Handle<engine::CanvasGroup> group(LocalaztionWindow);
    if (show) {
        window.SetActive(true);
        engine::DoFade(*LocalaztionWindow, 1.0f, 0.5f).SetEase(engine::Ease::OutQuad).OnComplete([group] {
            if (engine::CanvasGroup* g = group.Get()) {
                g->SetInteractable(true);
                g->SetBlocksRaycasts(true);
            }
        });
    } else {
        engine::DoFade(*LocalaztionWindow, 0.0f, 0.5f).SetEase(engine::Ease::InQuad).OnComplete([group] {
            if (engine::CanvasGroup* g = group.Get()) g->gameObject().SetActive(false);
        });
    }
}

// ------------------------------------------------------------------------------------ screen switches

engine::Sequence GameManager::OpenCustomerPanel() {
    SetCustomerPanelSoundProfile();
    return OpenScreen(ScreenID::Customer);
}

engine::Sequence GameManager::OpenPreparationPanel() {
    SetPreparationPanelSoundProfile();
    for (UnlockableItem* item : unlockableItems) {
        if (item == nullptr) continue;
        const bool recent =
            std::any_of(recentlyUnlockedShopItemScriptableObjects.begin(),
                        recentlyUnlockedShopItemScriptableObjects.end(),
                        [item](const ShopItemScriptableObject* shopItem) {
                            return shopItem != nullptr && shopItem->UnlocksItemType(item->type);
                        });
        if (!recent) continue;
        if (auto* highlight = item->gameObject().GetComponent<Highlightable>()) {
            highlight->Highlight();
        } else {
            engine::Log::Info("not highlightable: " + item->gameObject().name());
        }
    }
    engine::Sequence screen = OpenScreen(ScreenID::Preparation);
    auto enqueue = [] {
        TutorialManager* tutorials = TutorialManager::Instance();
        const GameDataVersion5* data = DataManager::GameData();
        if (tutorials == nullptr || data == nullptr) return;
        tutorials->Enqueue(TutorialID::ExplainPreparingTeaThenServing);
        const auto& owned = data->unlockedShopItems;
        if (std::find(owned.begin(), owned.end(), ShopItemID::MilkJar) != owned.end()) {
            tutorials->Enqueue(TutorialID::ExplainPreparingMilk);
        }
    };
    // A refused change opened nothing, so there is nothing to explain yet.
    if (screen.IsActive()) screen.AppendCallback(enqueue);
    return screen;
}

engine::Sequence GameManager::ClosePreparationPanel() {
    recentlyUnlockedShopItemScriptableObjects.clear();
    recentlyUnlockedDrink.clear();
    recentlyUnlockedIngredient.clear();
    return OpenScreen(ScreenID::Customer);
}

void GameManager::SetMainMenuSoundProfile() {
    SetSoundProfile(0.2f, 0.75f, 0.5f);
}
void GameManager::SetPreparationPanelSoundProfile() {
    SetSoundProfile(0.15f, 0.5f, 1.0f);
}
void GameManager::SetCustomerPanelSoundProfile() {
    SetSoundProfile(0.3f, 0.75f, 0.5f);
}
void GameManager::SetComicsSoundProfile() {
    SetSoundProfile(0.0f, 0.75f, 0.5f);
}

// ---------------------------------------------------------------------------------- pause and Escape

void GameManager::PauseGame() {
    isPlaying = false;
    engine::Tweens::PauseAll();
}

void GameManager::PlayGame() {
    isPlaying = true;
    engine::Tweens::PlayAll();
}

void GameManager::OpenMenu() {
    if (menuGameObject != nullptr) menuGameObject->SetActive(true);
    PauseGame();
    if (SoundManager* sound = SoundManager::Instance()) sound->PauseAllSFX();
}

void GameManager::CloseMenu() {
    if (menuGameObject != nullptr) menuGameObject->SetActive(false);
    PlayGame();
    if (SoundManager* sound = SoundManager::Instance()) sound->ResumeAllSFX();
}

void GameManager::CheckEscape() {
    if (!engine::Input::keyboardPresent() || !engine::Input::GetKeyDown(engine::Key::Escape)) return;
    const ComicPanel* comic = ComicPanel::Instance();
    const TutorialManager* tutorials = TutorialManager::Instance();
    const CalendarManager* calendar = CalendarManager::Instance();
    if (comic != nullptr && comic->IsOpen()) {
        engine::Log::Info("ComicPanel is open we cant open the menu now");
    } else if (tutorials != nullptr && tutorials->isTutorialOpen) {
        engine::Log::Info("Tutorial is open we cant open the menu now");
    } else if (calendar != nullptr && calendar->IsCalendarOpenManually()) {
        engine::Log::Info("Calendar is open we cant open the menu now");
    } else if (menuGameObject != nullptr && menuGameObject->activeSelf()) {
        CloseMenu();
    } else {
        OpenMenu();
    }
}

// ---------------------------------------------------------------------------------------- settings

void GameManager::OnContainerLabelVisibilityChanged(bool isOn) {
    PlaySound(SoundType::Button);
    if (containerLabelsText != nullptr) containerLabelsText->gameObject().SetActive(isOn);
    for (engine::Object* label : containerLabels) {
        if (label != nullptr) label->SetActive(isOn);
    }
    engine::Preferences::SetInt(ContainerLabelKey(), isOn ? 1 : 0);
    engine::Preferences::Save();
}

void GameManager::OnMasterVolumeChanged(float value) {
    engine::Preferences::SetFloat(MasterVolumeKey(), value);
    engine::Preferences::Save();
    if (SoundManager* sound = SoundManager::Instance()) sound->SetMasterVolume(value);
}

void GameManager::ButtonTapSFX() {
    PlaySound(SoundType::Button);
}
void GameManager::StartTapSFX() {
    PlaySound(SoundType::StartGame);
}

void GameManager::OpenPrivacyPolicyURL() {
    if (privacyPolicyURL.empty()) return;
    engine::SdlPlatform::OpenUrl(privacyPolicyURL);
}

void GameManager::SetLanguageAsDefault() {
    LanguageController::ApplyStartupLanguage();
}

void GameManager::ExitGame() {
    if (engine::World* world = engine::World::CurrentOrNull()) world->Quit();
}

void GameManager::ResetGameProgressAndQuit() {
    DataManager::ClearSave();
    ExitGame();
}

}  // namespace game
