/*
 * Ends a pour once: the state leaves Active before either side is told, so a callback that ends
 * the session again returns at once.
 */
#include "game/preparation/pouring/PourSession.h"

#include "game/preparation/pouring/IPourSource.h"
#include "game/preparation/pouring/IPourTarget.h"

namespace game {

std::shared_ptr<PourSession> PourSession::Create(IPourSource& source, IPourTarget& target) {
    return std::make_shared<PourSession>(source, target);
}

void PourSession::End(PourState state) {
    if (state_ != PourState::Active) return;
    state_ = state;
    Source->EndPour(*this);
    Target->EndReceive(*this);
}

}  // namespace game
