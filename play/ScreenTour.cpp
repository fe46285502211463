/*
 * Drives a new game to one chosen screen, or through all of them in one run, and reports trouble
 * as text: an empty string means success, and the first failing step ends the run. Opening and
 * ToTheNewDay serve both routes; Reach hands them a callback that does nothing, PlayThrough the
 * caller's own. Reach compares stops by their place in the enum, so moving a stop there changes
 * the way it is reached. The game's state is read from its singletons, which must exist by the
 * time a step looks at them.
 */
#include "play/ScreenTour.h"

#include <tuple>

#include "game/customers/CustomerManager.h"
#include "game/day/GameManager.h"
#include "game/day/ShopUnlocks.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/panels/ComicPanel.h"
#include "game/panels/RecipePanel.h"
#include "game/screens/UIManager.h"

namespace game {

namespace {

// One name for each Stop, in the enum's order, because Name and Named turn an index into a stop by
// a cast: index 5 is "table" and Stop::Table. A stop added without a name leaves a null pointer at
// the end, which Named would then compare with a string.
constexpr const char* kNames[ScreenTour::kStops] = {
    "main-menu",  "language-window", "comic",      "tutorial-card", "customers", "table", "serving",
    "pause-menu", "recipe-book",     "end-of-day", "new-day",       "calendar",  "shop",  "cities"};

ScreenID Current() {
    return UIManager::Instance()->currentScreenId;
}

}  // namespace

const char* ScreenTour::Name(Stop stop) {
    return kNames[static_cast<int>(stop)];
}

std::optional<ScreenTour::Stop> ScreenTour::Named(const std::string& name) {
    for (int i = 0; i < kStops; ++i)
        if (name == kNames[i]) return static_cast<Stop>(i);
    return std::nullopt;
}

void ScreenTour::BuyEverything() {
    for (const ShopItemScriptableObject* item :
         GameManager::Instance()->Settings().databases().shopDatabase->itemsData)
        ShopUnlocks::Unlock(*item);
}

std::string ScreenTour::ServeTheWholeDay(ScriptedPlayer& player) {
    // The limit is 400 * 60 = 24000 passes, so a day that does not end cannot hang the run. A pass
    // is one frame while nobody can be served, but a whole serve when somebody can, so the game
    // time covered may be far longer than 400 seconds.
    for (int frame = 0; frame < 400 * 60 && Current() != ScreenID::EndOfDay; ++frame) {
        if (CustomerController* customer = player.NextCustomer()) {
            const ScriptedPlayer::Served served = player.Serve(*customer);
            if (!served.failure.empty()) return served.failure;
        } else {
            player.Step();
        }
    }
    return Current() == ScreenID::EndOfDay ? "" : "the first day never ended";
}

std::string ScreenTour::Opening(ScriptedPlayer& player, Stop last, const AtStop& at) {
    player.Step(30);
    at(Stop::MainMenu);
    if (last == Stop::MainMenu) return "";
    player.Click({960, 400});  // the main menu starts day 1 behind the language window
    player.Seconds(1.6f);      // its pop-in has settled
    at(Stop::LanguageWindow);
    if (last == Stop::LanguageWindow) return "";
    if (!player.ClickButton("ConfirmButton")) return "no language window to confirm";
    player.Seconds(1.5f);
    if (!ComicPanel::Instance()->IsOpen()) return "the intro comic did not open";
    at(Stop::Comic);
    if (last == Stop::Comic) return "";
    player.TapThroughTheComic();
    player.Seconds(1);
    if (!ScriptedPlayer::HasButton("TutorialNextButton")) return "no tutorial card after the comic";
    at(Stop::TutorialCard);
    return "";
}

// `at` is called before `last` is compared, so the last stop is reported too. It expects the day
// to be running with no serve half done, since ServeTheWholeDay begins by looking for the next
// customer.
std::string ScreenTour::ToTheNewDay(ScriptedPlayer& player, Stop last, const AtStop& at) {
    if (std::string failure = ServeTheWholeDay(player); !failure.empty()) return failure;
    player.Seconds(3);  // the stars and the totals have come in
    at(Stop::EndOfDay);
    if (last == Stop::EndOfDay) return "";
    if (!player.ClickButton("PrepareButton")) return "no button to prepare the next day";
    player.Seconds(1.5f);
    if (Current() != ScreenID::NewDay) return "the end of the day did not lead to the new day";
    at(Stop::NewDay);
    return "";
}

std::string ScreenTour::Reach(Stop stop, ScriptedPlayer& player) {
    const AtStop passBy = [](Stop) {};
    if (stop <= Stop::TutorialCard) return Opening(player, stop, passBy);
    player.Step(30);
    if (std::string failure = player.StartTheFirstDay(); !failure.empty()) return failure;
    // The late stops share the road through the whole first day. ToTheNewDay ends by itself at
    // EndOfDay or NewDay; for Calendar, Shop and Cities it runs to the new-day screen, and one
    // more button leads on from there.
    if (stop >= Stop::EndOfDay) {
        if (std::string failure = ToTheNewDay(player, stop, passBy); !failure.empty()) return failure;
        if (stop <= Stop::NewDay) return "";
        const char* button = stop == Stop::Calendar ? "NewDayButton"
                             : stop == Stop::Shop   ? "ShopButton"
                                                    : "CitiesButton";
        if (!player.ClickButton(button)) return std::string("no ") + button + " on the new day";
        player.Seconds(1.5f);
        if (stop == Stop::Shop && Current() != ScreenID::Shop) return "the shop did not open";
        return "";
    }
    // Bought before the serve opens the table, so that the unlocked items are there when it does.
    BuyEverything();
    if (stop == Stop::Table || stop == Stop::Serving) {
        const ScriptedPlayer::Moment at =
            stop == Stop::Table ? ScriptedPlayer::Moment::Pouring : ScriptedPlayer::Moment::CarryingUp;
        // Serve goes on while the watcher returns true and stops at the first false. For Serving,
        // the pour passes (Pouring is not CarryingUp) and the carry stops it; for Table, the pour
        // itself does.
        const ScriptedPlayer::Served served =
            player.Serve(player.FrontCustomer(), [at](ScriptedPlayer::Moment now) { return now != at; });
        if (!served.failure.empty()) return served.failure;
        // A serve that ran to its end without failure has already gone past the moment asked for,
        // so it counts as a failure here.
        return served.stopped ? "" : "the serve went past its stop";
    }
    // The first customer served, the counter fills up.
    if (const ScriptedPlayer::Served served = player.Serve(player.FrontCustomer()); !served.failure.empty())
        return served.failure;
    if (!player.WaitFor([&player] { return player.Waiting() >= 3; }, 60))
        return "the counter never held three waiting customers";
    // Customers needs nothing further: the full counter is the stop itself. The other two open
    // their panel over it and leave it open.
    if (stop == Stop::PauseMenu || stop == Stop::RecipeBook) {
        const char* button = stop == Stop::PauseMenu ? "PauseButton" : "RecipeBookButton";
        if (!player.ClickButton(button)) return std::string("no ") + button + " over the day";
        player.Seconds(1);
    }
    return "";
}

std::string ScreenTour::Visit(ScriptedPlayer& player, const char* open, Stop stop, const char* close,
                              const AtStop& at) {
    if (!player.ClickButton(open)) return std::string("no ") + open + " to open " + Name(stop);
    player.Seconds(1.5f);
    at(stop);
    // The recipe book's close button shares its name with others that stand faded out.
    const engine::Object* within =
        stop == Stop::RecipeBook ? &RecipePanel::Instance()->gameObject() : nullptr;
    if (!player.ClickButton(close, within)) return std::string("no ") + close + " to leave " + Name(stop);
    player.Seconds(1.5f);
    return "";
}

std::string ScreenTour::PlayThrough(ScriptedPlayer& player, const AtStop& at) {
    if (std::string failure = Opening(player, Stop::TutorialCard, at); !failure.empty()) return failure;
    player.ReadTheTutorial();
    if (std::string failure = player.MeetTheFirstCustomer(); !failure.empty()) return failure;
    BuyEverything();
    // One serve covers two stops. The watcher reports the pour as Table and the carry as Serving,
    // and returns true both times so that the customer is really served. Customers is reported
    // after them, so `at` does not hear the stops in the enum's order.
    const ScriptedPlayer::Served served =
        player.Serve(player.FrontCustomer(), [&at](ScriptedPlayer::Moment now) {
            at(now == ScriptedPlayer::Moment::Pouring ? Stop::Table : Stop::Serving);
            return true;
        });
    if (!served.failure.empty()) return served.failure;
    if (!player.WaitFor([&player] { return player.Waiting() >= 3; }, 60))
        return "the counter never held three waiting customers";
    at(Stop::Customers);
    // These panels belong to the running day, so they are visited before the rest of it is served.
    for (auto [open, stop, close] : {std::tuple{"PauseButton", Stop::PauseMenu, "ResumeButton"},
                                     std::tuple{"RecipeBookButton", Stop::RecipeBook, "CloseButton"}}) {
        if (std::string failure = Visit(player, open, stop, close, at); !failure.empty()) return failure;
    }
    if (std::string failure = ToTheNewDay(player, Stop::NewDay, at); !failure.empty()) return failure;
    for (auto [open, stop, close] : {std::tuple{"ShopButton", Stop::Shop, "Close"},
                                     std::tuple{"CitiesButton", Stop::Cities, "BackButton"}}) {
        if (std::string failure = Visit(player, open, stop, close, at); !failure.empty()) return failure;
    }
    // The calendar comes last because the shop and the cities are both opened from the new-day
    // screen, which this button leaves.
    if (!player.ClickButton("NewDayButton")) return "no NewDayButton on the new day";
    player.Seconds(1.5f);
    at(Stop::Calendar);
    return "";
}

}  // namespace game
