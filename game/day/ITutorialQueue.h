#pragma once

#include "game/foundation/types/TutorialID.h"

namespace game {

// The tutorial cards as the day and the screens reach them: queue one, and whether a card is open.
class ITutorialQueue {
public:
    virtual ~ITutorialQueue() = default;
    // Queues a tutorial to be shown when its turn comes.
    virtual void Enqueue(TutorialID id) = 0;
    // True while a tutorial card is open.
    virtual bool IsTutorialOpen() const = 0;
};

}  // namespace game
