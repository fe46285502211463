// GameManager: the day clock, the day start, the day end and the close of day.
#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/localization/LocalizedText.h"
#include "engine/platform/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/customers/CustomerManager.h"
#include "game/customers/OrderQueueManager.h"
#include "game/day/GameManager.h"
#include "game/day/LocationManager.h"
#include "game/day/TutorialManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/runtime/GameEvents.h"
#include "game/foundation/runtime/ObjectPoolingManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/preparation/items/IResettable.h"
#include "game/preparation/ingredients/IngredientContainer.h"
#include "game/screens/ComicPanel.h"
#include "game/screens/EndOfDayPanel.h"

namespace game {

namespace {

// Drives the game day from its start, through a running clock, to its close, with dayPhase_ moving
// through Starting, Running, Ended and Closed. StartNewDay builds a paused sequence that
// PlayDayStart releases once the screen change or the intro comic is done. Update then runs
// StepClock, which turns real time into game minutes, writes them to the save data and calls
// EndDay when the day's span is used up. With nobody at the counter, EndDay requests a close that
// Update carries out on a later frame through OpenEndOfDay. A missing customer manager counts as
// an empty counter.
bool CounterIsEmpty() {
    const CustomerManager* customers = CustomerManager::Instance();
    return customers == nullptr || !customers->HasCustomersAtCounter();
}

}  // namespace

// ------------------------------------------------------------------------------------------ the clock

int32_t GameManager::GetRealSecondsPerGameDay(int64_t day, Location location) {
    // Fewer real seconds mean a faster clock. In Erbil, day 2 takes 90 seconds, day 5 takes 105,
    // and day 7 onward takes 120, like each day elsewhere.
    if (location != Location::Erbil) return 120;
    if (day >= 1 && day <= 3) return 90;
    if (day >= 4 && day <= 6) return 105;
    return 120;
}

// Negative when the end time lies before the start time; StepClock raises that to 0, which ends
// the day on its first step.
int64_t GameManager::DaySpanMinutes() const {
    return dayEndTime.GetMinutesIntoDay() - dayStartTime.GetMinutesIntoDay();
}

void GameManager::Update() {
    // A day whose clock stopped with nobody at the counter has no customer left to close it.
    if (closePending_ && engine::Time::frameCount() > closeRequestFrame_) {
        // The request is used up even if someone has reached the counter since, so the close is
        // not retried from here.
        closePending_ = false;
        if (dayPhase_ == DayPhase::Ended && CounterIsEmpty()) OpenEndOfDay();
    }
    // A day start waiting on a screen change that was killed before it ended would never play.
    if (dayPhase_ == DayPhase::Starting && waitingOnScreen_ && !dayStartScreen_.IsActive()) PlayDayStart();
    StepClock();
    CheckEscape();
}

void GameManager::StepClock() {
    if (!isPlaying || !isTimeProgressing) return;
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    const DayGameTime current = data->GetDayGameTime();
    realSecondsPerGameDay = GetRealSecondsPerGameDay(current.day, data->location);
    const float span = static_cast<float>(std::max<int64_t>(0, DaySpanMinutes()));
    // Span over real seconds gives game minutes per real second: a 540-minute span played in 90
    // seconds adds 6 minutes each second.
    gameMinuteAccumulator += engine::Time::deltaTime() * (span / static_cast<float>(realSecondsPerGameDay));
    gameMinuteAccumulator = std::clamp(gameMinuteAccumulator, 0.0f, span);

    const float minutes = static_cast<float>(dayStartTime.GetMinutesIntoDay()) + gameMinuteAccumulator;
    GameTime now;
    // The cast drops the fraction from the shown time only; the accumulator keeps it, so short
    // frames still add up to whole minutes.
    now.SetFromMinutesIntoDay(static_cast<int64_t>(minutes));
    data->SetDayGameTime(DayGameTime(current.day, now.hour, now.minute));

    RefreshTimeUI();
    RefreshTimeOfDayBackgrounds();
    GameEvents::RaiseTimeOfDayChanged(now);
    // The clamp above makes the accumulator land exactly on the span, and EndDay clears
    // isTimeProgressing, so this does not fire again next frame.
    if (gameMinuteAccumulator >= span) EndDay();
}

void GameManager::SetDayGameTime(int64_t day, int64_t hour, int64_t minute) {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    hour = std::clamp<int64_t>(hour, 0, 23);
    minute = std::clamp<int64_t>(minute, 0, 59);
    day = std::max<int64_t>(day, 1);
    data->SetDayGameTime(DayGameTime(day, hour, minute));
    // Cleared before the refresh below, so a jump to a time past dusk or night starts the matching
    // fades at once.
    isDuskTransitionTriggered = false;
    isNightTransitionTriggered = false;
    // Keeps the running clock in step with the time just set: with an 08:00 start, 09:30 gives 90.
    // Times before the start give 0.
    gameMinuteAccumulator =
        static_cast<float>(std::max<int64_t>(0, hour * 60 + minute - dayStartTime.GetMinutesIntoDay()));
    RefreshTimeUI();
    RefreshTimeOfDayBackgrounds();
    GameEvents::RaiseTimeOfDayChanged(data->GetDayGameTime().time);
}

void GameManager::ResetTimeToBeginningOfDay() {
    if (GameDataVersion5* data = DataManager::GameData()) {
        SetDayGameTime(data->GetDayGameTime().day, dayStartTime.hour, dayStartTime.minute);
    }
}

void GameManager::AdvanceDay() {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    DayGameTime next = data->GetDayGameTime();
    // Leaves gameMinuteAccumulator alone; during a day start, ResetDay zeroes it later in the
    // sequence.
    next.AdvanceDay(dayStartTime);
    data->SetDayGameTime(next);
    RefreshTimeUI();
    GameEvents::RaiseTimeOfDayChanged(next.time);
}

bool GameManager::IsBeginningOfDayOfCity() const {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return false;
    const DayGameTime current = data->GetDayGameTime();
    // Compares hours only, so with a start at 08:00 a clock at 08:59 still counts as the
    // beginning.
    return current.day == 1 && current.time.hour <= dayStartTime.hour;
}

// ------------------------------------------------------------------------------------- the day start

void GameManager::StartNewDay() {
    const GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    // Outside Erbil, a city still at the beginning of day 1 plays that day as it is instead of
    // skipping ahead; Erbil advances on each start.
    StartNewDay(data->location == Location::Erbil || !IsBeginningOfDayOfCity());
}

void GameManager::StartNewDay(bool advanceDay) {
    if (IsDayActive()) {
        engine::Log::Info("StartNewDay ignored: a day is already starting or running");
        return;
    }
    dayPhase_ = DayPhase::Starting;
    closePending_ = false;
    dayStartPlayed_ = false;
    waitingOnScreen_ = false;

    engine::Sequence screen = OpenCustomerPanel();
    dayStartSequence_ = engine::Sequence::Create();
    // Paused while it is being filled; only PlayDayStart sets it going.
    dayStartSequence_.Pause();
    dayStartSequence_.SetTarget(this);  // dies with the game manager
    if (advanceDay) AdvanceDay();

    engine::Tween nightToDay = TransitionFromNightToDay();
    // The transition returns an empty tween when there is no binding or night backdrop, and then
    // the sequence begins with the callbacks.
    if (nightToDay.IsActive()) dayStartSequence_.Append(nightToDay);
    dayStartSequence_.AppendCallback([this] {
        dayPhase_ = DayPhase::Running;
        // Must come before the queue is built and the first customer is generated, because it
        // clears both the order queue and the crowd.
        ResetDay();
    });
    dayStartSequence_.AppendCallback([this] { PlayGame(); });
    dayStartSequence_.AppendCallback([] {
        if (OrderQueueManager* orders = OrderQueueManager::Instance()) orders->BuildQueueForDay();
    });
    dayStartSequence_.AppendCallback([] {
        if (CustomerManager* customers = CustomerManager::Instance()) customers->GenerateFirstCustomer();
    });
    dayStartSequence_.AppendCallback([] {
        if (TutorialManager* tutorials = TutorialManager::Instance()) {
            tutorials->Enqueue(TutorialID::ExplainCustomerCardsAndTakingOrders);
        }
    });
    dayStartSequence_.AppendCallback([this] { SetCustomerPanelSoundProfile(); });

    if (ComicPanel::IsComicSeen(ComicPage::IntroductionToGameErbilCity)) {
        if (screen.IsActive()) {
            // Refused screen changes return an empty sequence: then the day starts at once.
            dayStartScreen_ = screen;
            // Arms the fallback in Update, which starts the day if this screen sequence dies
            // before reaching its callback.
            waitingOnScreen_ = true;
            // Holds a handle instead of a bare this, so the callback does nothing if the manager
            // is destroyed before the screen change ends.
            screen.AppendCallback([game = engine::Handle<GameManager>(this)] {
                if (GameManager* g = game.Get()) g->PlayDayStart();
            });
        } else {
            PlayDayStart();
        }
    } else {
        // waitingOnScreen_ stays false on this path, so Update cannot start the day while the
        // comic is still being read.
        SetComicsSoundProfile();
        if (ComicPanel* comic = ComicPanel::Instance()) {
            comic->OpenComicPanel(ComicPage::IntroductionToGameErbilCity,
                                  [game = engine::Handle<GameManager>(this)] {
                                      if (GameManager* g = game.Get()) g->PlayDayStart();
                                  });
        } else {
            engine::Log::Warning("No comic panel: the day starts without the intro comic");
            PlayDayStart();
        }
    }
    // AdvanceDay does not touch these flags; left set from the day before, they would keep the new
    // day's dusk and night fades from starting.
    isDuskTransitionTriggered = false;
    isNightTransitionTriggered = false;
}

void GameManager::PlayDayStart() {
    // The screen callback and the fallback in Update can both get here; the first call wins and
    // later ones do nothing.
    if (dayStartPlayed_ || dayPhase_ != DayPhase::Starting) return;
    dayStartPlayed_ = true;
    waitingOnScreen_ = false;
    dayStartSequence_.Play();
}

void GameManager::ResetDay() {
    gameMinuteAccumulator = 0;
    sales = 0;
    supplyCost = 0;
    tips = 0;
    dailySatisfaction = 0;
    customersServed = 0;
    customersLeft = 0;
    customersGenerated = 0;
    isSweetServedToday = false;
    if (OrderQueueManager* orders = OrderQueueManager::Instance()) orders->ClearQueue();
    if (CustomerManager* customers = CustomerManager::Instance()) customers->ClearCrowdOccupants();
}

// ------------------------------------------------------------------------------- the end and the close

void GameManager::EndDay() {
    // Stops StepClock first, so the end time written below is not overwritten by another step.
    isTimeProgressing = false;
    if (CustomerManager* customers = CustomerManager::Instance()) {
        customers->StopGeneratingCustomers();
        customers->StartCrowdLeaveSequence();
    }
    if (GameDataVersion5* data = DataManager::GameData()) {
        const DayGameTime current = data->GetDayGameTime();
        data->SetDayGameTime(DayGameTime(current.day, dayEndTime.hour, dayEndTime.minute));
        RefreshTimeUI();
        RefreshTimeOfDayBackgrounds();
        GameEvents::RaiseTimeOfDayChanged(data->GetDayGameTime().time);
        RefreshNewDayButtonText();
    }
    if (dayPhase_ == DayPhase::Running) dayPhase_ = DayPhase::Ended;
    // With a customer still at the counter no close is requested here, and the day stays in Ended
    // until OpenEndOfDay is called.
    if (dayPhase_ == DayPhase::Ended && CounterIsEmpty()) {
        closePending_ = true;
        // Update waits for a higher frame number, so the close never happens in the frame that
        // asked for it.
        closeRequestFrame_ = engine::Time::frameCount();
    }
}

void GameManager::OpenEndOfDay() {
    if (dayPhase_ != DayPhase::Running && dayPhase_ != DayPhase::Ended) {
        engine::Log::Info("OpenEndOfDay ignored: no running day to close");
        return;
    }
    // Set before the work below, so a repeated call is turned away by the phase check above.
    dayPhase_ = DayPhase::Closed;
    closePending_ = false;

    engine::Log::Info(engine::Format("Open EndOfDay, Star Count: {0}", GetStarCount()));
    if (IsFailedDay()) {
        engine::Log::Info(engine::Format("Day failed with Start count: {0}", 0));
        // Runs ahead of the last-day check and the save: a failed last day has already been
        // stepped back and is not listed as finished, and the save holds the earlier day.
        RetryDay();
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAllSounds();
    if (GameDataVersion5* data = DataManager::GameData()) {
        auto& finished = data->storyFinishedLocations;
        if (data->GetDayGameTime().day == DayGameTime::MaxDay &&
            std::find(finished.begin(), finished.end(), data->location) == finished.end()) {
            finished.push_back(data->location);
        }
    }
    if (EndOfDayPanel* panel = EndOfDayPanel::Instance()) panel->Open();
    DataManager::Save();
}

int GameManager::GetStarCount() const {
    if (customersGenerated <= 0) return 0;
    // Divides by customers generated, not served, so those who leave lower the result: a
    // satisfaction of 6 over 10 customers is 0.6, or 2 stars.
    const float r = dailySatisfaction / static_cast<float>(customersGenerated);
    if (r >= 0.75f) return 3;
    if (r >= 0.5f) return 2;
    if (r >= 0.25f) return 1;
    return 0;
}

bool GameManager::IsFailedDay() const {
    // A day that generated no customers also has zero stars and counts as failed.
    return GetStarCount() == 0;
}

void GameManager::RetryDay() {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    // Steps back one day so that the next advancing start returns to the failed one: day 5 is
    // stored as 4. SetDayGameTime keeps the result at 1 or above.
    SetDayGameTime(static_cast<int64_t>(data->GetDayGameTime().day) - 1, dayStartTime.hour,
                   dayStartTime.minute);
    TransitionFromNightToDay();
}

void GameManager::ResetAndRefillItems() {
    ObjectPoolingManager* pool = ObjectPoolingManager::Instance();
    for (engine::Object* item : items) {
        if (item == nullptr) continue;
        for (const auto& component : item->components()) {
            if (auto* resettable = dynamic_cast<IResettable*>(component.get())) {
                resettable->ResetState();
                // Only the first resettable component of an item is reset, and this happens before
                // the item goes back to the pool.
                break;
            }
        }
        if (pool != nullptr) pool->ReturnObjectToPool(item);
    }
    items.clear();
    for (IngredientContainer* container : ingredientContainers) {
        if (container != nullptr && container->gameObject().activeInHierarchy()) container->RefillOffscreen();
    }
}

// ------------------------------------------------------------------------------------ texts, backdrops

void GameManager::RefreshTimeUI() {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    const DayGameTime current = data->GetDayGameTime();
    // Called every running frame: format only when what is shown changes.
    if (shownTime_ == current) return;
    shownTime_ = current;
    if (timeText != nullptr) {
        timeText->SetText(engine::Format("{0:D2}:{1:D2}", current.time.hour, current.time.minute));
    }
    if (calendarDateText != nullptr) calendarDateText->SetText(engine::Format("{0}", current.day));
}

void GameManager::RefreshNewDayButtonText() {
    const GameDataVersion5* data = DataManager::GameData();
    if (newDayButtonText == nullptr || data == nullptr) return;
    const bool begin = data->location != Location::Erbil && IsBeginningOfDayOfCity();
    newDayButtonText->SetTerm(begin ? beginDayLabel : newDayLabel);
}

const LocationSceneBinding* GameManager::CurrentBinding() {
    const GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return nullptr;
    const LocationManager* locations = LocationManager::Instance();
    const LocationSceneBinding* binding = locations ? locations->GetSceneBinding(data->location) : nullptr;
    if (binding == nullptr) {
        // Every frame asks; one warning per city is enough.
        if (warnedUnboundCity_ != data->location) {
            // Remembers the city already warned about; finding a binding clears it, so a later gap
            // is reported again.
            warnedUnboundCity_ = data->location;
            engine::Log::Warning("No scene binding for the city " + engine::Fmt::Enum(data->location) +
                                 "; its backdrops do not change");
        }
        return nullptr;
    }
    warnedUnboundCity_.reset();
    return binding;
}

void GameManager::RefreshTimeOfDayBackgrounds() {
    const LocationSceneBinding* binding = CurrentBinding();
    GameDataVersion5* data = DataManager::GameData();
    if (binding == nullptr || data == nullptr) return;
    const int64_t minutes = data->GetDayGameTime().time.GetMinutesIntoDay();
    if (minutes >= duskStartTime.GetMinutesIntoDay() && !isDuskTransitionTriggered) {
        if (binding->duskBackgroundCanvasGroup != nullptr)
            engine::DoFade(*binding->duskBackgroundCanvasGroup, 1, 1);
        // Set even without a dusk backdrop, so the check passes once per day. A missing binding
        // returns earlier and leaves the flag open for a later frame.
        isDuskTransitionTriggered = true;
    }
    if (minutes >= nightStartTime.GetMinutesIntoDay() && !isNightTransitionTriggered) {
        if (binding->nightBackgroundCanvasGroup != nullptr) {
            engine::DoFade(*binding->nightBackgroundCanvasGroup, 1, 1);
        }
        isNightTransitionTriggered = true;
    }
}

engine::Tween GameManager::TransitionFromNightToDay() {
    const LocationSceneBinding* binding = CurrentBinding();
    if (binding == nullptr) return {};
    // A fade-in still running would undo the reset.
    if (engine::CanvasGroup* dusk = binding->duskBackgroundCanvasGroup) {
        // Dusk is cut to clear at once, while night fades out below.
        engine::Tweens::Kill(&dusk->gameObject());
        dusk->SetAlpha(0);
    }
    engine::CanvasGroup* night = binding->nightBackgroundCanvasGroup;
    if (night == nullptr) return {};
    engine::Tweens::Kill(&night->gameObject());
    // A night backdrop that is already clear gets a zero-length fade, so it does not hold up the
    // day start.
    return engine::DoFade(*night, 0, night->alpha() > 0 ? 0.5f : 0.0f);
}

}  // namespace game
