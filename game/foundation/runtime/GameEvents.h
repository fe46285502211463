#pragma once

#include "game/foundation/runtime/GameEvent.h"
#include "game/foundation/types/GameTime.h"
#include "game/foundation/types/ScreenID.h"

namespace game {

class IngredientScriptableObject;

// The game's static event hub: six events that connect systems which do not know each other. Listeners
// subscribe when their object is enabled and unsubscribe when it is disabled (pass the component as
// owner so a listener destroyed during a raise is skipped). Raising an event without listeners does
// nothing.
class GameEvents {
public:
    // An ingredient clump's drag began / ended.
    static inline GameEvent<const IngredientScriptableObject*> IngredientPicked;
    static inline GameEvent<const IngredientScriptableObject*> IngredientDropped;
    // The current city's clock moved (every running frame, and on city changes, resets and day changes).
    static inline GameEvent<GameTime> TimeOfDayChanged;
    // The end-of-day panel closed a day that did not fail.
    static inline GameEvent<> EndOfDayTriggered;
    // A screen change began / finished.
    static inline GameEvent<ScreenID> ScreenOpenStarted;
    static inline GameEvent<ScreenID> ScreenOpenFinished;

    static void RaiseIngredientPicked(const IngredientScriptableObject* ingredient) {
        IngredientPicked.Raise(ingredient);
    }
    static void DropIngredientPicked(const IngredientScriptableObject* ingredient) {
        IngredientDropped.Raise(ingredient);
    }
    static void RaiseTimeOfDayChanged(GameTime time) { TimeOfDayChanged.Raise(time); }
    static void RaiseEndOfDayTriggered() { EndOfDayTriggered.Raise(); }
    static void RaiseScreenOpenStarted(ScreenID screen) { ScreenOpenStarted.Raise(screen); }
    static void RaiseScreenOpenFinished(ScreenID screen) { ScreenOpenFinished.Raise(screen); }

    // Drops every listener of every event (a fresh world, a test).
    static void ClearAll() {
        IngredientPicked.Clear();
        IngredientDropped.Clear();
        TimeOfDayChanged.Clear();
        EndOfDayTriggered.Clear();
        ScreenOpenStarted.Clear();
        ScreenOpenFinished.Clear();
    }
};

}  // namespace game
