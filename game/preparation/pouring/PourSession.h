#pragma once
// One pour from a vessel into a cup. Both sides hold the session while it runs; it ends exactly once,
// completed or cancelled, and then tells the source and the target, in that order. A side that meanwhile
// holds another session ignores the call (an older session's late end changes nothing).
#include <memory>

#include "game/preparation/pouring/PourState.h"

namespace game {

class IPourSource;
class IPourTarget;

class PourSession {
public:
    PourSession(IPourSource& source, IPourTarget& target) : Source(&source), Target(&target) {}

    // Made shared: both sides keep it and either may end it from inside the other's callback.
    static std::shared_ptr<PourSession> Create(IPourSource& source, IPourTarget& target);

    IPourSource* const Source;
    IPourTarget* const Target;

    PourState State() const { return state_; }
    bool IsActive() const { return state_ == PourState::Active; }

    void Complete() { End(PourState::Completed); }
    void Cancel() { End(PourState::Cancelled); }

private:
    void End(PourState state);

    PourState state_ = PourState::Active;
};

}  // namespace game
