#pragma once

#include <algorithm>
#include <vector>

#include "game/foundation/types/TutorialID.h"

namespace game {

// The tutorials the player has completed, in completion order, without duplicates and without None.
struct TutorialData {
    std::vector<TutorialID> completed;

    bool IsCompleted(TutorialID id) const {
        return std::find(completed.begin(), completed.end(), id) != completed.end();
    }
    // Appends id unless it is None or already completed.
    void MarkCompleted(TutorialID id) {
        if (id != TutorialID::None && !IsCompleted(id)) completed.push_back(id);
    }
    void ResetAll() { completed.clear(); }
    const std::vector<TutorialID>& CompletedList() const { return completed; }

    template <class V>
    void Fields(V& v) {
        v("completed", completed);
    }
};

}  // namespace game
