#pragma once

#include <vector>

#include "game/foundation/runtime/Singleton.h"
#include "game/foundation/types/TutorialID.h"

namespace game {

// The queue of tutorial cards.
// Still missing: the cards, their order rules and the saved progress; this stand-in keeps the queue only.
class TutorialManager : public Singleton<TutorialManager> {
public:
    // Queues a tutorial to be shown when its turn comes.
    void Enqueue(TutorialID id) { queued.push_back(id); }

    bool isTutorialOpen = false;
    std::vector<TutorialID> queued;
};

}  // namespace game
