#pragma once
// A pour source that never runs dry, for benchmarks that keep a cup filling: a new session may start
// whenever the last one ended.
#include <memory>

#include "game/preparation/pouring/IPourSource.h"
#include "game/preparation/pouring/PourSession.h"

namespace bench {

class EndlessPour : public game::IPourSource {
public:
    bool CanStartPour() override { return !session; }
    void BeginPour(game::PourSession&) override {}
    void EndPour(game::PourSession& ended) override {
        if (session.get() == &ended) session.reset();
    }
    std::shared_ptr<game::PourSession> session;
};

}  // namespace bench
