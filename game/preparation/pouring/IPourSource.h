#pragma once

namespace game {

class PourSession;

// A vessel that pours into a cup (the kettle, the milk pan).
class IPourSource {
public:
    virtual ~IPourSource() = default;
    // Pours are left and no pour of its own is running.
    virtual bool CanStartPour() = 0;
    virtual void BeginPour(PourSession& session) = 0;
    // Ends its side of the pour, when the session is the one it holds.
    virtual void EndPour(PourSession& session) = 0;
};

}  // namespace game
