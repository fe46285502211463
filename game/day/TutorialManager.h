#pragma once

#include <vector>

#include "game/day/ITutorialQueue.h"
#include "game/foundation/runtime/Singleton.h"

namespace game {

// The queue of tutorial cards.
// Still missing: the cards, their order rules and the saved progress; this stand-in keeps the queue only.
class TutorialManager : public Singleton<TutorialManager>, public ITutorialQueue {
public:
    // Queues a tutorial to be shown when its turn comes.
    void Enqueue(TutorialID id) override { queue_.push_back(id); }
    bool IsTutorialOpen() const override { return isTutorialOpen; }

    bool isTutorialOpen = false;

private:
    std::vector<TutorialID> queue_;
};

}  // namespace game
