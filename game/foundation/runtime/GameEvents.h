#pragma once

#include "engine/core/ListenerList.h"
#include "game/foundation/types/GameTime.h"
#include "game/foundation/types/ScreenID.h"

namespace game {

class IngredientScriptableObject;

// The game's static event hub: six events that connect systems which do not know each other. Listeners
// are added when their object is enabled and removed when it is disabled (pass the component as owner so
// a listener destroyed during a raise is skipped). Raising an event without listeners does nothing.
class GameEvents {
public:
    // An ingredient clump's drag began / ended.
    static inline engine::ListenerList<const IngredientScriptableObject*> IngredientPicked;
    static inline engine::ListenerList<const IngredientScriptableObject*> IngredientDropped;
    // The current city's clock moved (every running frame, and on city changes, resets and day changes).
    static inline engine::ListenerList<GameTime> TimeOfDayChanged;
    // The end-of-day panel closed a day that did not fail.
    static inline engine::ListenerList<> EndOfDayTriggered;
    // A screen change began / finished.
    static inline engine::ListenerList<ScreenID> ScreenOpenStarted;
    static inline engine::ListenerList<ScreenID> ScreenOpenFinished;

    static void RaiseIngredientPicked(const IngredientScriptableObject* ingredient) {
        IngredientPicked.Invoke(ingredient);
    }
    static void DropIngredientPicked(const IngredientScriptableObject* ingredient) {
        IngredientDropped.Invoke(ingredient);
    }
    static void RaiseTimeOfDayChanged(GameTime time) { TimeOfDayChanged.Invoke(time); }
    static void RaiseEndOfDayTriggered() { EndOfDayTriggered.Invoke(); }
    static void RaiseScreenOpenStarted(ScreenID screen) { ScreenOpenStarted.Invoke(screen); }
    static void RaiseScreenOpenFinished(ScreenID screen) { ScreenOpenFinished.Invoke(screen); }

    // Drops every listener of every event (a fresh world, a test).
    static void ClearAll() {
        IngredientPicked.RemoveAllListeners();
        IngredientDropped.RemoveAllListeners();
        TimeOfDayChanged.RemoveAllListeners();
        EndOfDayTriggered.RemoveAllListeners();
        ScreenOpenStarted.RemoveAllListeners();
        ScreenOpenFinished.RemoveAllListeners();
    }
};

}  // namespace game
