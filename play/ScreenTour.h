#pragma once

#include <functional>
#include <optional>
#include <string>

#include "play/ScriptedPlayer.h"

namespace game {

// The game's screens in the order a player meets them, and the play that leads to each from the main menu
// of a new game (no save, no language chosen), by the scripted player's mouse alone. A busy stop (the
// counter, the table, the serve) is reached with every shop item bought, so the table has every item out;
// the day's end and what follows it are reached by serving the whole first day. Benchmarks draw the stops;
// owns nothing but the names.
class ScreenTour {
public:
    enum class Stop {
        MainMenu,        // the main menu
        LanguageWindow,  // the first day under the language window
        Comic,           // the intro comic
        TutorialCard,    // the first customer's tutorial card
        Customers,       // the counter with three customers waiting
        Table,           // the table with every item out, a kettle pouring into a cup
        Serving,         // the filled cup carried up over the counter
        PauseMenu,       // the pause menu over the running day
        RecipeBook,      // the recipe book over the running day
        EndOfDay,        // the end of the first day, every order served
        NewDay,          // the new-day screen after it
        Calendar,        // the calendar the new day opens with
        Shop,            // the shop, from the new-day screen
        Cities,          // the choice of city, from the new-day screen
    };
    static constexpr int kStops = static_cast<int>(Stop::Cities) + 1;

    static const char* Name(Stop stop);
    static std::optional<Stop> Named(const std::string& name);

    // Plays up to the stop; empty when the game stands there, else what went wrong. At Table and Serving
    // the serve is stopped halfway (the pour running, the cup held over the counter).
    static std::string Reach(Stop stop, ScriptedPlayer& player);

    // Plays one game through every stop, calling `at` as the game stands at each: the main menu to the
    // tutorial card, the table (the pour) and the cup carried up in the first serve, the counter filled up,
    // the pause menu and the recipe book (each closed again), the whole day served, the new day, the shop
    // and the choice of city (each left again) and last the calendar. Empty when it reached every stop.
    using AtStop = std::function<void(Stop)>;
    static std::string PlayThrough(ScriptedPlayer& player, const AtStop& at);

private:
    // Opens a panel by its button, stands at `stop` and closes it by the other button.
    static std::string Visit(ScriptedPlayer& player, const char* open, Stop stop, const char* close,
                             const AtStop& at);
    // From the main menu of a new game to the first customer's tutorial card, calling `at` at each stop on
    // the way; ends after `last`.
    static std::string Opening(ScriptedPlayer& player, Stop last, const AtStop& at);
    // From the running first day: every order served, the end of the day, then the new day; ends after
    // `last`.
    static std::string ToTheNewDay(ScriptedPlayer& player, Stop last, const AtStop& at);
    static std::string ServeTheWholeDay(ScriptedPlayer& player);
    static void BuyEverything();
};

}  // namespace game
