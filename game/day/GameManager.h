#pragma once
// The heart of the game's loop in the main scene: the current city's day clock (real seconds to game
// minutes), the start of a day (a tween sequence that fades night to day and brings the first customer),
// its end when the clock runs out, and its close with the stars, a failed-day retry, the day-15 story
// mark and the save checkpoint. It also owns every change of the cash with the cash display's
// animations and floating amounts, the day totals, the temporary modifiers and the reward table, the
// start-up order of the main scene, the main-menu tap, the switches between the customer and
// preparation screens with their sound profiles, the pause flag with the pause menu and Escape, and the
// settings (container labels, master volume, privacy page, quit, reset).
//
// Authored fields are public and set by the scene builder before the first frame: plain pointers to
// components of the same scene. Build the object inactive and activate it once shopDatabase is set, or
// the shop's initial items are added at the first start instead of at creation.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/day/CheckInRewardsList.h"
#include "game/day/TemporaryModifier.h"
#include "game/foundation/types/DayGameTime.h"
#include "game/foundation/types/GameTime.h"
#include "game/foundation/types/Location.h"
#include "game/foundation/runtime/Singleton.h"
#include "game/foundation/types/TemporaryModifierType.h"

namespace engine {
class CanvasGroup;
class LocalizedText;
class Object;
class RectTransform;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class DrinkDatabaseScriptableObject;
class DrinkRecipeScriptableObject;
class IngredientContainer;
class IngredientScriptableObject;
class LocationDatabaseScriptableObject;
class ShopDatabaseScriptableObject;
class ShopItemScriptableObject;
class SkinnableItem;
class UnlockableItem;
struct CustomerDatabaseScriptableObject;
struct DialogueDatabaseScriptableObject;
struct LocationSceneBinding;
struct SpriteDatabaseScriptableObject;

class GameManager : public Singleton<GameManager> {
public:
    static constexpr engine::Color kGainColor{0.4f, 0.86f, 0.4f, 1.0f};

    // ---------------------------------------------------------------- the clock and the day (authored)
    int32_t realSecondsPerGameDay = 240;
    float gameMinuteAccumulator = 0;
    GameTime dayStartTime{7, 30};
    GameTime dayEndTime{20, 0};
    GameTime duskStartTime{15, 30};
    GameTime nightStartTime{18, 0};
    bool isTimeProgressing = false;
    bool isDuskTransitionTriggered = false;
    bool isNightTransitionTriggered = false;
    engine::Text* timeText = nullptr;
    engine::Text* calendarDateText = nullptr;
    engine::LocalizedText* newDayButtonText = nullptr;
    std::string newDayLabel;
    std::string beginDayLabel;
    std::vector<engine::Object*> items;  // table objects spawned during the day
    std::vector<IngredientContainer*> ingredientContainers;

    // ------------------------------------------------------------- day state (shared, reset each day)
    float sales = 0;
    float tips = 0;
    float supplyCost = 0;
    float dailySatisfaction = 0;
    int32_t customersGenerated = 0;
    int32_t customersServed = 0;
    int32_t customersLeft = 0;
    bool isSweetServedToday = false;
    bool isDecreasingSatisfactionPaused = false;
    std::vector<const ShopItemScriptableObject*> recentlyUnlockedShopItemScriptableObjects;
    std::vector<const DrinkRecipeScriptableObject*> recentlyUnlockedDrink;
    std::vector<const IngredientScriptableObject*> recentlyUnlockedIngredient;

    // ------------------------------------------------------------------------- cash (authored parts)
    engine::Text* cashText = nullptr;
    engine::Color cashTextColor = engine::Color::white();
    engine::RectTransform* cashRectTransform = nullptr;  // carries a UIElement
    engine::Sequence cashTextSequence;
    const engine::Prefab* cashParticlePrefab = nullptr;  // a text with a canvas group; outlives the pool
    engine::RectTransform* canvasRectTransform = nullptr;
    const engine::Color currencyNegativeColor{0.98f, 0.458f, 0.38f, 1.0f};
    float tippingPercentage = 0.2f;
    std::vector<std::optional<TemporaryModifier>> temporaryModifiers =
        std::vector<std::optional<TemporaryModifier>>(2);
    std::vector<CheckInRewardsList> loginRewards = std::vector<CheckInRewardsList>(7);

    // -------------------------------------------------------------- start-up and settings (authored)
    bool isPlaying = false;
    engine::Object* menuGameObject = nullptr;
    engine::Toggle* containerLabelsToggle = nullptr;
    engine::Text* containerLabelsText = nullptr;
    std::vector<engine::Object*> containerLabels;
    engine::Slider* masterVolumeSlider = nullptr;
    engine::Text* versionText = nullptr;
    std::string privacyPolicyURL;  // empty: the privacy button does nothing
    engine::CanvasGroup* LocalaztionWindow = nullptr;
    std::vector<UnlockableItem*> unlockableItems;
    std::vector<SkinnableItem*> skinnableItems;
    const ShopDatabaseScriptableObject* shopDatabase = nullptr;
    const SpriteDatabaseScriptableObject* spriteDatabase = nullptr;
    const DialogueDatabaseScriptableObject* dialogueDatabase = nullptr;
    const CustomerDatabaseScriptableObject* customerDatabase = nullptr;
    const LocationDatabaseScriptableObject* locationDatabase = nullptr;
    const DrinkDatabaseScriptableObject* drinkDatabase = nullptr;

    GameTime DayStartTime() const { return dayStartTime; }
    GameTime DayEndTime() const { return dayEndTime; }
    GameTime DuskStartTime() const { return duskStartTime; }
    GameTime NightStartTime() const { return nightStartTime; }

    // ------------------------------------------------------------------------------ clock and day
    // Real seconds one day of that city lasts on that story day.
    static int32_t GetRealSecondsPerGameDay(int64_t day, Location location);
    // Minutes from dayStartTime to dayEndTime.
    int64_t DaySpanMinutes() const;
    // Starts a day: opens the customer screen, then fades night to day and brings the first customer.
    // Ignored (with a log line) while a day is starting, running or waiting to be closed.
    void StartNewDay(bool advanceDay);
    // The calendar's day start: advances except in a city that stands at the beginning of its day 1.
    void StartNewDay();
    // The next day of the current city (at most 15) at dayStartTime.
    void AdvanceDay();
    // Sets the current city's day and clock (clamped) and the accumulator to match.
    void SetDayGameTime(int64_t day, int64_t hour, int64_t minute);
    // The current day again, at dayStartTime.
    void ResetTimeToBeginningOfDay();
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
    // Steps the day counter back (not below 1) at dayStartTime and fades back to morning.
    void RetryDay();
    // Returns the day's table objects to the pool and refills the active containers.
    void ResetAndRefillItems();
    // The current city is at day 1 and its clock's hour has not passed dayStartTime's hour.
    bool IsBeginningOfDayOfCity() const;
    // Writes the current city's clock ("07:38") and day to their texts.
    void RefreshTimeUI();
    // Labels the new-day button for a city's first day or for the next day.
    void RefreshNewDayButtonText();
    // Fades the dusk and night backdrops in once each when their time has come.
    void RefreshTimeOfDayBackgrounds();
    // Hides the dusk backdrop at once; the returned tween fades the night backdrop out (inert when the
    // city has no backdrops).
    engine::Tween TransitionFromNightToDay();
    // The calendar unlock backfill of every unlocked city (arrives with the calendar; nothing yet).
    void BackfillUnlocksForAllLocations() {}

    // --------------------------------------------------------------------------------------- cash
    // Gains: the cash grows, the display counts up and punches; with a position a floating "+" amount
    // rises there (under parent, else the canvas). The payment form also adds to sales and tips.
    void AddCashAmount(float amount);
    void AddCashAmount(float amount, engine::Vector2 spawnPosition, engine::Object* parent);
    void AddCashAmount(float amount, float tip, engine::Vector2 spawnPosition, engine::Object* parent);
    // A charge that is refused (display shake, log line, false) when the cash does not cover it.
    bool SubtractCashAmount(float amount);
    // The same with a floating "-" amount shown only when taken.
    bool SubtractCashAmount(float amount, engine::Vector2 spawnPosition);
    // A charge always attempted: the floating amount shows whether or not the cash covered it.
    void SubtractCashAmount(float amount, engine::Vector2 spawnPosition, engine::Object* parent);
    // Sets the cash with no sound or animation.
    void SetCashAmount(float amount);
    // Shows the saved cash, or a value on its way there, as a whole number.
    void RefreshCashUI();
    void RefreshCashUI(float value);
    // Counts a served customer's payment fraction (0 for one who refused to pay).
    void AddCustomerSatisfaction(float satisfaction);
    // Doubles the day's tips total; the cash does not change.
    void DoubleTips() { tips *= 2.0f; }
    // Replaces the type's slot; a type with no slot is warned about and ignored.
    void SetTemporaryModifier(TemporaryModifierType type, float amount, int64_t expireAtUtc);
    // The slot's amount, or defaultAmount for a type with no slot, an empty slot or an expired one.
    float GetTemporaryModifierOrDefault(TemporaryModifierType type, float defaultAmount) const;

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
    // Settings handlers: apply the choice and store it at once.
    void OnContainerLabelVisibilityChanged(bool isOn);
    void OnMasterVolumeChanged(float value);
    // Button sounds.
    void ButtonTapSFX();
    void StartTapSFX();
    // Opens privacyPolicyURL in the browser; nothing when it is empty.
    void OpenPrivacyPolicyURL();
    // Quits the application (at the end of the frame when called inside one).
    void ExitGame();
    // Deletes the save file and quits; the preferences stay.
    void ResetGameProgressAndQuit();
    // Fades the first-launch language window in (then it takes input) or out (then it is switched off).
    void ShowLocaliztionPanle(bool show);
    // Button handler: goes back to the start-up language (the stored choice, else the device's).
    void SetLanguageAsDefault();

    // The stored preference keys of the settings.
    static std::string ContainerLabelKey();
    static std::string MasterVolumeKey();

    // True from a day start until its close of day.
    bool IsDayActive() const { return dayPhase_ != DayPhase::Idle && dayPhase_ != DayPhase::Closed; }

protected:
    void OnInstanceAwake() override;
    void Start() override;
    void Update() override;

private:
    enum class DayPhase { Idle, Starting, Running, Ended, Closed };

    // clock
    void StepClock();
    void CheckEscape();
    void ResetDay();
    void PlayDayStart();
    const LocationSceneBinding* CurrentBinding();
    // cash
    void KillCashTextSequence();
    void RestoreCashDisplay();
    engine::Vector2 CashRestPosition() const;
    engine::Object* SpawnFloatingText(engine::Vector2 spawnPosition, engine::Object* parent,
                                      const std::string& text, engine::Color color);
    void AnimateChargeFloat(engine::Object& floating);
    void Punch(float amount);
    // start-up
    void AddInitialShopItems();
    engine::Routine StartFirstDayAfterLanguage();

    DayPhase dayPhase_ = DayPhase::Idle;
    bool closePending_ = false;
    int64_t closeRequestFrame_ = 0;
    engine::Sequence dayStartSequence_;  // created paused; plays once the customer screen has opened
    engine::Sequence dayStartScreen_;
    bool waitingOnScreen_ = false;
    bool dayStartPlayed_ = false;
    bool initialItemsAdded_ = false;
    bool firstDayStartPending_ = false;
    bool cashSequenceMovesDisplay_ = false;  // the running cash sequence shakes or tints the display
    engine::Vector2 cashShakeOrigin_;
    std::optional<Location> warnedUnboundCity_;
    std::optional<DayGameTime> shownTime_;  // what the time and day texts show
    engine::Sequence lastScreenSequence_;
};

}  // namespace game
