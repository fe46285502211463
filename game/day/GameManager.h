#pragma once
// The heart of the game's loop in the main scene and the face the other subsystems call: the day start
// (a tween sequence that fades night to day and brings the first customer), the day's end when the
// clock runs out and its close (stars, a failed-day retry, the day-15 story mark, the end-of-day panel
// and the save checkpoint), the day totals, the main-menu tap, the screen switches with their sound
// profiles and the pause. The clock, the cash with its display, and start-up with the settings live in
// their own classes, owned here; the operations of each are reached through this face.
//
// The scene's builders hand it its references (texts, widgets, the collaborators of higher subsystems
// behind the interfaces of this folder) before it is switched on; Start names, in one warning, every
// required one that is missing. Build the object inactive and activate it once the databases are set,
// or the shop's initial items are added at the first start instead of at creation.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/day/CashRegister.h"
#include "game/day/DayClock.h"
#include "game/day/DayTotals.h"
#include "game/day/RecentUnlocks.h"
#include "game/day/StartupSettings.h"
#include "game/foundation/runtime/Singleton.h"
#include "game/foundation/types/ComicPage.h"
#include "game/foundation/types/Location.h"
#include "game/foundation/types/TutorialID.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

class ICustomerFlow;
class IComicPanel;
class IDailyLoginPopup;
class IEndOfDayPanel;
class IOrderPlanner;
class ISupplyContainer;
class ITutorialQueue;
class ShopItemScriptableObject;

class GameManager : public Singleton<GameManager> {
public:
    static constexpr engine::Color kGainColor = CashRegister::kGainColor;

    // ------------------------------------------------------------------------- parts and references
    DayClock& Clock() { return clock_; }
    const DayClock& Clock() const { return clock_; }
    CashRegister& Cash() { return cash_; }
    const CashRegister& Cash() const { return cash_; }
    StartupSettings& Settings() { return settings_; }
    const StartupSettings& Settings() const { return settings_; }

    // Collaborators above this folder, each behind this folder's interface.
    void SetCustomerFlow(ICustomerFlow* flow) { customerFlow_ = flow; }
    void SetOrderPlanner(IOrderPlanner* planner) { orderPlanner_ = planner; }
    void SetTutorialQueue(ITutorialQueue* tutorials) { tutorials_ = tutorials; }
    // Asks for a tutorial at its moment of play (the kettle's washing, for one).
    void EnqueueTutorial(TutorialID id);
    void SetComicPanel(IComicPanel* comic) { comicPanel_ = comic; }
    void SetEndOfDayPanel(IEndOfDayPanel* panel) { endOfDayPanel_ = panel; }
    void SetDailyLoginPopup(IDailyLoginPopup* popup) { dailyLoginPopup_ = popup; }
    void SetMenuGameObject(engine::Object* menu) { menuGameObject_ = menu; }
    engine::Object* menuGameObject() const { return menuGameObject_; }
    void SetIngredientContainers(std::vector<ISupplyContainer*> containers) {
        ingredientContainers_ = std::move(containers);
    }
    // Names of the required references that are not set.
    std::vector<std::string> MissingReferences() const;

    // ----------------------------------------------------------------------------- shared day state
    DayTotals& Totals() { return totals_; }
    const DayTotals& Totals() const { return totals_; }
    RecentUnlocks& Recent() { return recent_; }
    // Table objects spawned during the day (the table adds them; a vessel removes itself).
    std::vector<engine::Object*>& Items() { return items_; }
    bool isPlaying() const { return isPlaying_; }
    bool isTimeProgressing() const { return clock_.isTimeProgressing(); }
    // The first customer showing its order starts the clock.
    void SetTimeProgressing(bool progressing) { clock_.SetTimeProgressing(progressing); }
    bool isDecreasingSatisfactionPaused() const { return isDecreasingSatisfactionPaused_; }
    void SetDecreasingSatisfactionPaused(bool paused) { isDecreasingSatisfactionPaused_ = paused; }
    GameTime DayStartTime() const { return clock_.DayStartTime(); }
    GameTime DayEndTime() const { return clock_.DayEndTime(); }
    GameTime DuskStartTime() const { return clock_.DuskStartTime(); }
    GameTime NightStartTime() const { return clock_.NightStartTime(); }

    // ------------------------------------------------------------------------------ clock and day
    static int32_t GetRealSecondsPerGameDay(int64_t day, Location location) {
        return DayClock::GetRealSecondsPerGameDay(day, location);
    }
    // Starts a day: opens the customer screen, then fades night to day and brings the first customer.
    // While another screen change runs it waits for that change to end (the customer screen would be
    // refused). A day that ended and was never closed is closed first. Ignored (with a log line) while a
    // day is starting, running or waiting to start.
    void StartNewDay(bool advanceDay);
    // The calendar's day start: advances except in a city that stands at the beginning of its day 1.
    void StartNewDay();
    void AdvanceDay() { clock_.AdvanceDay(); }
    void SetDayGameTime(int64_t day, int64_t hour, int64_t minute) {
        clock_.SetDayGameTime(day, hour, minute);
    }
    void ResetTimeToBeginningOfDay() { clock_.ResetTimeToBeginningOfDay(); }
    // Stops the clock at the day's end. When a started day has nobody at the counter, the close of day
    // follows on the next frame (no customer will leave to trigger it).
    void EndDay();
    // Closes the day: stars, retry of a failed day, story mark, end-of-day panel, save. Runs at most once
    // per started day; other calls are ignored.
    void OpenEndOfDay();
    // 0..3 stars from the served customers' satisfaction per customer generated; 0 with none generated.
    int GetStarCount() const;
    // The day earned no star.
    bool IsFailedDay() const;
    void RetryDay() { clock_.RetryDay(); }
    // Returns the day's table objects to the pool and refills the active containers.
    void ResetAndRefillItems();
    bool IsBeginningOfDayOfCity() const { return clock_.IsBeginningOfDayOfCity(); }
    void RefreshTimeUI() { clock_.RefreshTimeUI(); }
    void RefreshNewDayButtonText() { clock_.RefreshNewDayButtonText(); }
    void RefreshTimeOfDayBackgrounds() { clock_.RefreshTimeOfDayBackgrounds(); }
    engine::Tween TransitionFromNightToDay() { return clock_.TransitionFromNightToDay(); }
    // The calendar unlock backfill of every unlocked city, in the save record's order.
    void BackfillUnlocksForAllLocations();

    // ------------------------------------------------------------------------------------- cities
    // Makes the city current: its backdrops, time texts, new-day label, time-of-day state and event, and
    // the order plan. Nothing is saved here.
    void SetLocation(Location location);
    bool IsLocationUnlocked(Location location) const;
    // The saved day of the city, 0 for a city never visited.
    int GetLocationDayCount(Location location) const;
    // The owned table items of the shop, in the shop's order.
    std::vector<const ShopItemScriptableObject*> GetUnlockedItems() const;
    void ClearRecentlyMarkedUnlockedItems() { recent_.Clear(); }
    // True from a day start until its close of day.
    bool IsDayActive() const { return dayPhase_ != DayPhase::Idle && dayPhase_ != DayPhase::Closed; }

    // --------------------------------------------------------------------------------------- cash
    void AddCashAmount(float amount) { cash_.AddCashAmount(amount); }
    // A developer shortcut for a control placed in the scene: a large sum of cash, and a log line so it
    // is never shipped unnoticed.
    void GodMode();
    void AddCashAmount(float amount, engine::Vector2 spawnPosition, engine::Object* parent) {
        cash_.AddCashAmount(amount, spawnPosition, parent);
    }
    // A customer's payment: adds to the day's sales and tips, then gains both with a floating amount.
    void AddCashAmount(float amount, float tip, engine::Vector2 spawnPosition, engine::Object* parent);
    bool SubtractCashAmount(float amount) { return cash_.SubtractCashAmount(amount); }
    bool SubtractCashAmount(float amount, engine::Vector2 spawnPosition) {
        return cash_.SubtractCashAmount(amount, spawnPosition);
    }
    void SubtractCashAmount(float amount, engine::Vector2 spawnPosition, engine::Object* parent) {
        cash_.SubtractCashAmount(amount, spawnPosition, parent);
    }
    void SetCashAmount(float amount) { cash_.SetCashAmount(amount); }
    void RefreshCashUI() { cash_.RefreshCashUI(); }
    void RefreshCashUI(float value) { cash_.RefreshCashUI(value); }
    // Counts a served customer's payment fraction (0 for one who refused to pay).
    void AddCustomerSatisfaction(float satisfaction);
    // Doubles the day's tips total; the cash does not change.
    void DoubleTips() { totals_.tips *= 2.0f; }
    void SetTemporaryModifier(TemporaryModifierType type, float amount, int64_t expireAtUtc) {
        cash_.SetTemporaryModifier(type, amount, expireAtUtc);
    }
    float GetTemporaryModifierOrDefault(TemporaryModifierType type, float defaultAmount) const {
        return cash_.GetTemporaryModifierOrDefault(type, defaultAmount);
    }

    // ------------------------------------------------------------------------- menus and screens
    // The main menu's tap: first day of a new game, or the new-day screen. Taken only on the main menu,
    // with no screen change running and no day start pending.
    void MainMenuTapToStart();
    // Screen switches with their sound profiles; each returns the screen's sequence (empty if refused).
    engine::Sequence OpenCustomerPanel();
    engine::Sequence OpenPreparationPanel();
    engine::Sequence ClosePreparationPanel();
    // The pause flag with every running tween: paused together, resumed together.
    void PauseGame();
    void PlayGame();
    // The pause menu: shown with the game and the sound effects paused, hidden with both resumed.
    void OpenMenu();
    void CloseMenu();
    // Ambient, music and effect levels for each screen.
    void SetMainMenuSoundProfile();
    void SetPreparationPanelSoundProfile();
    void SetCustomerPanelSoundProfile();
    void SetComicsSoundProfile();
    void OnContainerLabelVisibilityChanged(bool isOn) { settings_.OnContainerLabelVisibilityChanged(isOn); }
    void OnMasterVolumeChanged(float value) { settings_.OnMasterVolumeChanged(value); }
    // Button sounds.
    void ButtonTapSFX();
    void StartTapSFX();
    // Opens the privacy address in the browser; nothing when it is empty.
    void OpenPrivacyPolicyURL();
    void ExitGame() { StartupSettings::ExitGame(); }
    void ResetGameProgressAndQuit() { StartupSettings::ResetGameProgressAndQuit(); }
    void ShowLocaliztionPanle(bool show) { settings_.ShowLocaliztionPanle(show); }
    // Button handler: goes back to the start-up language (the stored choice, else the device's).
    void SetLanguageAsDefault();

    static std::string ContainerLabelKey() { return StartupSettings::ContainerLabelKey(); }
    static std::string MasterVolumeKey() { return StartupSettings::MasterVolumeKey(); }

protected:
    void OnInstanceAwake() override;
    void Start() override;
    void Update() override;

private:
    enum class DayPhase { Idle, Starting, Running, Ended, Closed };

    void CheckEscape();
    void ResetDay();
    void BuildDayStart(bool advanceDay);
    void PlayDayStart();
    bool ScreenChangeRunning() const;
    bool IsComicSeen(ComicPage page) const;

    DayClock clock_;
    CashRegister cash_{*this};
    StartupSettings settings_;
    DayTotals totals_;
    RecentUnlocks recent_;
    std::vector<engine::Object*> items_;
    std::vector<ISupplyContainer*> ingredientContainers_;
    bool isPlaying_ = false;
    bool isDecreasingSatisfactionPaused_ = false;
    engine::Object* menuGameObject_ = nullptr;

    ICustomerFlow* customerFlow_ = nullptr;
    IOrderPlanner* orderPlanner_ = nullptr;
    ITutorialQueue* tutorials_ = nullptr;
    IComicPanel* comicPanel_ = nullptr;
    IEndOfDayPanel* endOfDayPanel_ = nullptr;
    IDailyLoginPopup* dailyLoginPopup_ = nullptr;

    DayPhase dayPhase_ = DayPhase::Idle;
    bool closePending_ = false;
    int64_t closeRequestFrame_ = 0;
    std::optional<bool> startWaitingForScreen_;  // a day start (its advance) held until a change ends
    engine::Sequence dayStartSequence_;          // created paused; plays once the customer screen has opened
    engine::Sequence dayStartScreen_;
    bool waitingOnScreen_ = false;
    bool dayStartPlayed_ = false;
    bool firstDayStartPending_ = false;
};

}  // namespace game
