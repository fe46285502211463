// GameManager: creation and first start, the day start, end and close, the main-menu tap, screen
// switches and sound profiles, pause and Escape.
#include "game/day/GameManager.h"

#include <algorithm>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Text.h"
#include "engine/tween/Tweens.h"
#include "game/day/CalendarManager.h"
#include "game/day/IComicPanel.h"
#include "game/day/ICustomerFlow.h"
#include "game/day/IDailyLoginPopup.h"
#include "game/day/IEndOfDayPanel.h"
#include "game/day/IHighlightTarget.h"
#include "game/day/IOrderPlanner.h"
#include "game/day/ISupplyContainer.h"
#include "game/day/ITableItem.h"
#include "game/day/ITutorialQueue.h"
#include "game/day/LocationManager.h"
#include "game/day/UnlockableItem.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/runtime/GameEvents.h"
#include "game/foundation/runtime/ObjectPoolingManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/save/Statistics.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/screens/LanguageController.h"
#include "game/screens/UIManager.h"

namespace game {

namespace {

// Hands back an empty sequence when there is no screen manager. Callers test IsActive() on the
// result, so a missing manager and a refused change take the same path for them.
engine::Sequence OpenScreen(ScreenID id) {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) {
        engine::Log::Warning("No screen manager: the screen " + engine::Fmt::Enum(id) + " cannot open");
        return {};
    }
    return ui->OpenScreen(id, false);
}

// The levels come in the order ambient, music, effects. Without a sound manager the call does
// nothing, so the profile methods need no guard of their own.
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

// --------------------------------------------------------------------------------- creation and start

std::vector<std::string> GameManager::MissingReferences() const {
    // The clock, the cash and the settings append their own names to the same list, so one warning
    // can cover all of them. The ingredient containers are not checked here: an empty list only
    // means that nothing is refilled.
    std::vector<std::string> missing;
    clock_.AddMissingReferences(missing);
    cash_.AddMissingReferences(missing);
    settings_.AddMissingReferences(missing);
    if (menuGameObject_ == nullptr) missing.emplace_back("menuGameObject");
    if (customerFlow_ == nullptr) missing.emplace_back("customer flow");
    if (orderPlanner_ == nullptr) missing.emplace_back("order planner");
    if (tutorials_ == nullptr) missing.emplace_back("tutorial queue");
    if (comicPanel_ == nullptr) missing.emplace_back("comic panel");
    if (endOfDayPanel_ == nullptr) missing.emplace_back("end-of-day panel");
    if (dailyLoginPopup_ == nullptr) missing.emplace_back("daily-login popup");
    return missing;
}

void GameManager::EnqueueTutorial(TutorialID id) {
    if (tutorials_ != nullptr) tutorials_->Enqueue(id);
}

// The record is loaded first, so that the shop items added next have a record to go into.
void GameManager::OnInstanceAwake() {
    DataManager::Load();
    settings_.AddInitialShopItems();
}

void GameManager::Start() {
    // Checked once here; later code still guards each reference but says nothing more.
    const std::vector<std::string> missing = MissingReferences();
    if (!missing.empty()) {
        std::string names;
        // The separator is left out while the text is still empty, so two entries give "comic
        // panel, order planner" with no leading comma. The warning does not stop the start; the
        // first start below runs either way.
        for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
        engine::Log::Warning("GameManager is missing required references: " + names);
    }
    settings_.FirstStart(*this);
}

// The order matters: a pending close is settled before a waiting day start, and the clock steps
// after both. EndDay called from the clock step therefore cannot close the day in the same frame;
// a request made in frame 100 is taken up in frame 101 at the earliest.
void GameManager::Update() {
    // A day whose clock stopped with nobody at the counter has no customer left to close it.
    if (closePending_ && engine::Time::frameCount() > closeRequestFrame_) {
        closePending_ = false;
        // The counter is looked at again because a frame has passed since EndDay asked. If
        // somebody stands there now, the request is dropped and the close is left to whoever calls
        // OpenEndOfDay next.
        const bool counterEmpty = customerFlow_ == nullptr || !customerFlow_->HasCustomersAtCounter();
        if (dayPhase_ == DayPhase::Ended && counterEmpty) OpenEndOfDay();
    }
    if (startWaitingForScreen_ && !ScreenChangeRunning()) {
        // The optional being set means that a start is waiting, while the value inside says
        // whether to advance the day. A held false is still a waiting start, so the value is
        // copied out before the reset empties it.
        const bool advanceDay = *startWaitingForScreen_;
        startWaitingForScreen_.reset();
        BuildDayStart(advanceDay);
    }
    // A day start waiting on a screen change that was killed before it ended would never play.
    if (dayPhase_ == DayPhase::Starting && waitingOnScreen_ && !dayStartScreen_.IsActive()) PlayDayStart();
    // The checks run left to right, so game time passes only while the game is unpaused and the
    // clock has been set going. PlayGame sets the first flag at the day start, but the second is
    // set from outside through SetTimeProgressing.
    if (isPlaying_ && clock_.isTimeProgressing() && clock_.Step(engine::Time::deltaTime())) EndDay();
    CheckEscape();
}

// ------------------------------------------------------------------------------------- the day start

void GameManager::StartNewDay() {
    // Erbil advances whatever its clock says; its very first day is started without an advance by
    // MainMenuTapToStart. Any other city standing at the start of its day 1 plays that day first,
    // so the argument is false there and true from then on.
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    StartNewDay(data->location == Location::Erbil || !IsBeginningOfDayOfCity());
}

// The ended day is closed before the screen check, so a screen change set off by that close is
// waited for as well. A held start leaves the phase as it was, which is why the first guard also
// tests startWaitingForScreen_; without it a second call could replace the held advance flag.
void GameManager::StartNewDay(bool advanceDay) {
    if (dayPhase_ == DayPhase::Starting || dayPhase_ == DayPhase::Running || startWaitingForScreen_) {
        engine::Log::Info("StartNewDay ignored: a day is already starting or running");
        return;
    }
    // Whoever ended the day relies on its close; an unclosed day must never block the game.
    if (dayPhase_ == DayPhase::Ended) {
        engine::Log::Info("StartNewDay closes the ended day first");
        OpenEndOfDay();
    }
    // The customer screen would be refused while another change runs, leaving the day behind it.
    if (ScreenChangeRunning()) {
        engine::Log::Info("StartNewDay waits for the running screen change");
        startWaitingForScreen_ = advanceDay;
        return;
    }
    BuildDayStart(advanceDay);
}

// No screen manager counts as no change running, so a day start does not wait for something that
// cannot end.
bool GameManager::ScreenChangeRunning() const {
    const UIManager* ui = UIManager::Instance();
    return ui != nullptr && ui->transitionSequence.IsActive();
}

// A missing comic panel reads as "not seen". BuildDayStart then takes its comic branch, finds no
// panel there and plays the day start at once.
bool GameManager::IsComicSeen(ComicPage page) const {
    return comicPanel_ != nullptr && comicPanel_->IsComicPageSeen(page);
}

// Sets everything up now but lets the day run later: the steps go into a paused sequence, and
// PlayDayStart releases it when the customer screen has opened or the introduction comic is done.
// The phase stays Starting until the sequence reaches its first callback.
void GameManager::BuildDayStart(bool advanceDay) {
    dayPhase_ = DayPhase::Starting;
    closePending_ = false;
    dayStartPlayed_ = false;
    waitingOnScreen_ = false;

    engine::Sequence screen = OpenCustomerPanel();
    dayStartSequence_ = engine::Sequence::Create(*this);
    dayStartSequence_.Pause();
    // Happens at once, not inside the sequence, so the day counter has already moved on when the
    // fade below is built and while the screen is still opening.
    if (advanceDay) AdvanceDay();

    engine::Tween nightToDay = TransitionFromNightToDay();
    // A city without backdrops yields an inert tween, which is left out; the callbacks then follow
    // with no fade before them.
    if (nightToDay.IsActive()) dayStartSequence_.Append(nightToDay);
    // These callbacks depend on their order. ResetDay empties the order queue and the crowd, so it
    // must come before the queue is built and the first customer is made, or it would wipe both.
    dayStartSequence_.AppendCallback([this] {
        dayPhase_ = DayPhase::Running;
        ResetDay();
    });
    dayStartSequence_.AppendCallback([this] { PlayGame(); });
    dayStartSequence_.AppendCallback([this] {
        if (orderPlanner_ != nullptr) orderPlanner_->BuildQueueForDay();
    });
    dayStartSequence_.AppendCallback([this] {
        if (customerFlow_ != nullptr) customerFlow_->GenerateFirstCustomer();
    });
    dayStartSequence_.AppendCallback([this] {
        if (tutorials_ != nullptr) tutorials_->Enqueue(TutorialID::ExplainCustomerCardsAndTakingOrders);
    });
    // If the comic was shown, its sound profile is still set at this point, so the customer
    // screen's levels are put back here.
    dayStartSequence_.AppendCallback([this] { SetCustomerPanelSoundProfile(); });

    if (IsComicSeen(ComicPage::IntroductionToGameErbilCity)) {
        if (screen.IsActive()) {
            // Refused screen changes return an empty sequence: then the day starts at once.
            dayStartScreen_ = screen;
            waitingOnScreen_ = true;
            // The callback sits in the screen's sequence, not in this object's own, so it goes
            // through a handle and does nothing if that yields null.
            screen.AppendCallback([game = engine::Handle<GameManager>(this)] {
                if (GameManager* g = game.Get()) g->PlayDayStart();
            });
        } else {
            PlayDayStart();
        }
    } else {
        // waitingOnScreen_ stays false on this path. Update's fallback therefore leaves the day
        // start alone while the comic is being read, even after the customer screen's change has
        // ended.
        SetComicsSoundProfile();
        if (comicPanel_ != nullptr) {
            comicPanel_->OpenComicPanel(ComicPage::IntroductionToGameErbilCity,
                                        [game = engine::Handle<GameManager>(this)] {
                                            if (GameManager* g = game.Get()) g->PlayDayStart();
                                        });
        } else {
            PlayDayStart();
        }
    }
    // Each backdrop fades in once per latch, so both latches must be open again for the new day's
    // dusk and night to show.
    clock_.ClearBackdropLatches();
}

// Can be reached from the screen's callback, the comic's callback and Update's fallback. The flag
// and the phase test let only the first of them through for each built day start.
void GameManager::PlayDayStart() {
    if (dayStartPlayed_ || dayPhase_ != DayPhase::Starting) return;
    dayStartPlayed_ = true;
    waitingOnScreen_ = false;
    dayStartSequence_.Play();
}

// The totals are overwritten in place, so subsystems that hold a reference from Totals() see the
// zeros too. The previous day's numbers stay readable until this point, which the star count at
// the close relies on.
void GameManager::ResetDay() {
    clock_.SetGameMinuteAccumulator(0);
    totals_ = DayTotals{};
    if (orderPlanner_ != nullptr) orderPlanner_->ClearQueue();
    if (customerFlow_ != nullptr) customerFlow_->ClearCrowdOccupants();
}

// ------------------------------------------------------------------------------- the end and the close

void GameManager::GodMode() {
    engine::Log::Info("God mode pressed!!!!! disable this before uploads");
    // The one-argument overload goes straight to the cash register, so the day's sales and tips do
    // not change.
    AddCashAmount(1000000);
}

// Ending and closing are separate steps. This one stops the clock and the flow of customers but
// leaves anyone at the counter to be served; stars, panel and save wait for OpenEndOfDay.
void GameManager::EndDay() {
    clock_.StopAtDayEnd();
    if (customerFlow_ != nullptr) {
        customerFlow_->StopGeneratingCustomers();
        customerFlow_->StartCrowdLeaveSequence();
    }
    // Only a running day can become Ended. A call in any other phase still stops the clock and the
    // customers but cannot bring a closed or idle day back to be closed again.
    if (dayPhase_ == DayPhase::Running) dayPhase_ = DayPhase::Ended;
    const bool counterEmpty = customerFlow_ == nullptr || !customerFlow_->HasCustomersAtCounter();
    if (dayPhase_ == DayPhase::Ended && counterEmpty) {
        closePending_ = true;
        closeRequestFrame_ = engine::Time::frameCount();
    }
}

void GameManager::OpenEndOfDay() {
    if (dayPhase_ != DayPhase::Running && dayPhase_ != DayPhase::Ended) {
        engine::Log::Info("OpenEndOfDay ignored: no running day to close");
        return;
    }
    // Set before the work below, so a call that comes back in from the retry or the panel meets
    // the guard above and is ignored.
    dayPhase_ = DayPhase::Closed;
    closePending_ = false;

    engine::Log::Info(engine::Format("Open EndOfDay, Star Count: {0}", GetStarCount()));
    // The retry steps the day counter back, so the next advancing start plays the same day again:
    // a failed day 5 goes to 4, then to 5. It must precede the story check below, which then reads
    // 14 for a failed day 15 and does not mark the city finished.
    if (IsFailedDay()) {
        engine::Log::Info(engine::Format("Day failed with Start count: {0}", 0));
        RetryDay();
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAllSounds();
    if (GameDataVersion5* data = DataManager::GameData()) {
        auto& finished = data->storyFinishedLocations;
        // The search keeps the list free of duplicates when a city's last day is closed more than
        // once.
        if (data->GetDayGameTime().day == DayGameTime::MaxDay &&
            std::find(finished.begin(), finished.end(), data->location) == finished.end()) {
            finished.push_back(data->location);
        }
    }
    if (endOfDayPanel_ != nullptr) endOfDayPanel_->Open();
    // Saved last, so the record holds the retry's day change and the story mark.
    DataManager::Save();
}

// Divides by customers generated, not served, so those who left without being served pull the
// result down. With 10 generated and a satisfaction sum of 6, the ratio is 0.6, which gives two
// stars. Each limit belongs to the higher step: exactly 0.75 gives three. The first test also
// prevents a division by zero.
int GameManager::GetStarCount() const {
    if (totals_.customersGenerated <= 0) return 0;
    const float r = totals_.dailySatisfaction / static_cast<float>(totals_.customersGenerated);
    if (r >= 0.75f) return 3;
    if (r >= 0.5f) return 2;
    if (r >= 0.25f) return 1;
    return 0;
}

// A day on which no customer was generated has no stars and so counts as failed too.
bool GameManager::IsFailedDay() const {
    return GetStarCount() == 0;
}

// Each item is reset before it goes back to the pool, so its next user does not receive the old
// state. Containers that are not in play are passed over.
void GameManager::ResetAndRefillItems() {
    ObjectPoolingManager* pool = ObjectPoolingManager::Instance();
    for (engine::Object* item : items_) {
        if (item == nullptr) continue;
        if (ITableItem* resettable = item->GetComponent<ITableItem>()) resettable->ResetState();
        if (pool != nullptr) pool->ReturnObjectToPool(item);
    }
    // The objects now belong to the pool, so the pointers must not be kept here into the next day.
    items_.clear();
    for (ISupplyContainer* container : ingredientContainers_) {
        if (container != nullptr && container->IsInPlay()) container->RefillOffscreen();
    }
}

// ------------------------------------------------------------------------------------ cash and totals

void GameManager::AddCashAmount(float amount, float tip, engine::Vector2 spawnPosition,
                                engine::Object* parent) {
    // Sales and tips are counted apart for the day's totals, but the register gets one sum. A
    // payment of 5 with a tip of 1.5 adds 5 to sales and 1.5 to tips, and passes 6.5 on.
    totals_.sales += amount;
    totals_.tips += tip;
    cash_.AddCashAmount(amount + tip, spawnPosition, parent);
}

// A customer who refused to pay passes 0: the served count rises but the satisfaction sum does
// not. Since stars are measured against customers generated, such a customer lowers the result
// just like one who left.
void GameManager::AddCustomerSatisfaction(float satisfaction) {
    Statistics::AddCustomerServed(1);
    ++totals_.customersServed;
    totals_.dailySatisfaction += satisfaction;
    Statistics::AddCustomerSatisfaction(satisfaction);
}

// ------------------------------------------------------------------------------------------- cities

void GameManager::BackfillUnlocksForAllLocations() {
    GameDataVersion5* data = DataManager::GameData();
    CalendarManager* calendar = CalendarManager::Instance();
    if (data == nullptr || calendar == nullptr) return;
    // A copy: an unlock reaches the scene, which must not change the list under the loop.
    const std::vector<Location> cities = data->unlockedLocations;
    for (Location city : cities) {
        // Each city is filled up to its own saved day, not to the day of the current city.
        calendar->BackfillUnlocksForLocation(city, static_cast<int>(data->GetLocationDayTime(city).day));
    }
}

// The record's location has to change first, because the refreshes that follow read the current
// city from it.
void GameManager::SetLocation(Location location) {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    data->location = location;
    if (LocationManager* locations = LocationManager::Instance()) locations->RefreshLocationBackground();
    RefreshTimeUI();
    RefreshNewDayButtonText();
    // Latches left from the previous city would keep the new city's dusk or night backdrop from
    // fading in, so they are cleared before the backdrops are refreshed.
    clock_.ClearBackdropLatches();
    RefreshTimeOfDayBackgrounds();
    GameEvents::RaiseTimeOfDayChanged(data->GetDayGameTime().time);
    if (orderPlanner_ != nullptr) orderPlanner_->BuildQueueForDay();
}

// Without a location manager every city counts as locked.
bool GameManager::IsLocationUnlocked(Location location) const {
    const LocationManager* locations = LocationManager::Instance();
    return locations != nullptr && locations->IsLocationUnlocked(location);
}

int GameManager::GetLocationDayCount(Location location) const {
    const LocationManager* locations = LocationManager::Instance();
    return locations != nullptr ? locations->GetLocationDayCount(location) : 0;
}

// Gives an empty list when the shop database is not set or no save record is loaded.
std::vector<const ShopItemScriptableObject*> GameManager::GetUnlockedItems() const {
    const ShopDatabaseScriptableObject* shop = settings_.databases().shopDatabase;
    const GameDataVersion5* data = DataManager::GameData();
    if (shop == nullptr || data == nullptr) return {};
    return shop->GetUnlockedItems(data->unlockedShopItems);
}

// -------------------------------------------------------------------------------------- the main menu

void GameManager::MainMenuTapToStart() {
    // IsDayActive alone is not enough: during the first start's delay, or while a start waits for
    // a screen change, the phase has not yet moved to Starting. The two extra flags cover those
    // gaps, so that a second tap cannot start the day twice.
    if (IsDayActive() || firstDayStartPending_ || startWaitingForScreen_) {
        engine::Log::Info("Main-menu tap ignored: a day is already starting or running");
        return;
    }
    // With no screen manager this check is passed over and the tap is accepted.
    if (const UIManager* ui = UIManager::Instance();
        ui != nullptr && (ui->currentScreenId != ScreenID::MainMenu || ui->transitionSequence.IsActive())) {
        engine::Log::Info("Main-menu tap ignored: the main menu is not on show");
        return;
    }
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;

    // Any progress, meaning another city or an Erbil clock past the start of day 1, leads to the
    // new-day screen. Only an untouched Erbil goes straight into its first day, and it plays day 1
    // itself because no advance is asked for.
    if (data->location != Location::Erbil || !IsBeginningOfDayOfCity()) {
        engine::Log::Info("Not First Time Open The Game");
        OpenScreen(ScreenID::NewDay);
        if (!data->dailyLogin.isRewardClaimedToday && dailyLoginPopup_ != nullptr) {
            dailyLoginPopup_->OpenDailyLogin();
        }
    } else if (LanguageController::HasChosenLanguage()) {
        engine::Log::Info("First day, language already chosen");
        StartNewDay(false);
    } else {
        engine::Log::Info("First Time Open The Game");
        // The language panel gets a moment before the day starts. The pending flag refuses further
        // taps in that time and is cleared just before the start, when the day phase takes over
        // the guarding.
        ShowLocaliztionPanle(true);
        firstDayStartPending_ = true;
        engine::Timers::Invoke(
            0.8f,
            [this] {
                firstDayStartPending_ = false;
                StartNewDay(false);
            },
            engine::TimeKind::Scaled, &gameObject());
    }
    // Runs right after each branch, so on a first launch the texts are refreshed before the
    // delayed day start happens.
    RefreshTimeUI();
    RefreshCashUI();
    RefreshNewDayButtonText();
}

// ------------------------------------------------------------------------------------ screen switches

engine::Sequence GameManager::OpenCustomerPanel() {
    SetCustomerPanelSoundProfile();
    return OpenScreen(ScreenID::Customer);
}

engine::Sequence GameManager::OpenPreparationPanel() {
    SetPreparationPanelSoundProfile();
    // An item is highlighted when a recently unlocked shop item unlocks its type. The list lasts
    // until ClosePreparationPanel clears it, so the highlight belongs to the first visit after an
    // unlock.
    const auto& unlocked = recent_.recentlyUnlockedShopItemScriptableObjects;
    for (UnlockableItem* item : settings_.unlockableItems()) {
        if (item == nullptr) continue;
        const bool recent =
            std::any_of(unlocked.begin(), unlocked.end(), [item](const ShopItemScriptableObject* shopItem) {
                return shopItem != nullptr && shopItem->UnlocksItemType(item->type);
            });
        if (!recent) continue;
        if (auto* highlight = item->gameObject().GetComponent<IHighlightTarget>()) {
            highlight->Highlight();
        } else {
            engine::Log::Info("not highlightable: " + item->gameObject().name());
        }
    }
    engine::Sequence screen = OpenScreen(ScreenID::Preparation);
    // The save record is fetched when the screen has opened, not when the change begins, so the
    // milk tutorial depends on what is owned at that moment.
    auto enqueue = [this] {
        GameDataVersion5* data = DataManager::GameData();
        if (tutorials_ == nullptr || data == nullptr) return;
        tutorials_->Enqueue(TutorialID::ExplainPreparingTeaThenServing);
        const auto& owned = data->unlockedShopItems;
        if (std::find(owned.begin(), owned.end(), ShopItemID::MilkJar) != owned.end()) {
            tutorials_->Enqueue(TutorialID::ExplainPreparingMilk);
        }
    };
    // A refused change opened nothing, so there is nothing to explain yet.
    if (screen.IsActive()) screen.AppendCallback(enqueue);
    return screen;
}

// The recent unlocks are cleared even if the customer screen is then refused.
engine::Sequence GameManager::ClosePreparationPanel() {
    ClearRecentlyMarkedUnlockedItems();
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
// Only the ambient sound is silenced. Music and effects match the customer screen, so going back
// to it raises ambient from 0 to 0.3 and changes nothing else.
void GameManager::SetComicsSoundProfile() {
    SetSoundProfile(0.0f, 0.75f, 0.5f);
}

// ---------------------------------------------------------------------------------- pause and Escape

void GameManager::PauseGame() {
    // The flag halts the clock step in Update, and the tween call halts the animations. The close
    // and waiting-start checks in Update do not look at the flag and go on running.
    isPlaying_ = false;
    engine::Tweens::PauseAll();
}

void GameManager::PlayGame() {
    isPlaying_ = true;
    engine::Tweens::PlayAll();
}

void GameManager::OpenMenu() {
    if (menuGameObject_ != nullptr) menuGameObject_->SetActive(true);
    PauseGame();
    if (SoundManager* sound = SoundManager::Instance()) sound->PauseAllSFX();
}

void GameManager::CloseMenu() {
    if (menuGameObject_ != nullptr) menuGameObject_->SetActive(false);
    PlayGame();
    if (SoundManager* sound = SoundManager::Instance()) sound->ResumeAllSFX();
}

// An open comic, tutorial or calendar comes before the menu, so Escape then neither opens nor
// closes it. Otherwise the key toggles by whether the menu object is active, not by isPlaying_,
// which can be false for other reasons, such as before the first day.
void GameManager::CheckEscape() {
    if (!engine::Input::keyboardPresent() || !engine::Input::GetKeyDown(engine::Key::Escape)) return;
    const CalendarManager* calendar = CalendarManager::Instance();
    if (comicPanel_ != nullptr && comicPanel_->IsOpen()) {
        engine::Log::Info("ComicPanel is open we cant open the menu now");
    } else if (tutorials_ != nullptr && tutorials_->IsTutorialOpen()) {
        engine::Log::Info("Tutorial is open we cant open the menu now");
    } else if (calendar != nullptr && calendar->IsCalendarOpenManually()) {
        engine::Log::Info("Calendar is open we cant open the menu now");
    } else if (menuGameObject_ != nullptr && menuGameObject_->activeSelf()) {
        CloseMenu();
    } else {
        OpenMenu();
    }
}

// ---------------------------------------------------------------------------------------- settings

void GameManager::ButtonTapSFX() {
    PlaySound(SoundType::Button);
}
void GameManager::StartTapSFX() {
    PlaySound(SoundType::StartGame);
}

void GameManager::OpenPrivacyPolicyURL() {
    if (settings_.privacyPolicyURL().empty()) return;
    engine::Platform::Current().OpenUrl(settings_.privacyPolicyURL());
}

void GameManager::SetLanguageAsDefault() {
    LanguageController::ApplyStartupLanguage();
}

}  // namespace game
