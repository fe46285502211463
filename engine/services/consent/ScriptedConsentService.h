#pragma once

#include "engine/services/consent/ConsentService.h"

namespace engine {

// Tests: the consent state in memory, with a count of writes.
class ScriptedConsentService : public ConsentService {
public:
    ConsentState GetConsentState() override { return state; }
    void SetConsentState(const ConsentState& value) override {
        state = value;
        ++writes;
    }

    ConsentState state;
    int writes = 0;
};

}  // namespace engine
