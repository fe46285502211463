#pragma once

namespace game {

class PourSession;

// A cup that receives a pour.
class IPourTarget {
public:
    virtual ~IPourTarget() = default;
    // No pour is running into it.
    virtual bool CanAcceptPour() = 0;
    virtual void BeginReceive(PourSession& session) = 0;
    // Ends its side of the pour, when the session is the one it holds.
    virtual void EndReceive(PourSession& session) = 0;
};

}  // namespace game
