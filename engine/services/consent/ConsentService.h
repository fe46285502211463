#pragma once

#include "engine/services/consent/ConsentState.h"

namespace engine {

// The platform's record of what the player consented to. The installed one answers, or else a local
// one that keeps the state in the data folder. Main thread only.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    // The installed service, or the process's local one.
    static ConsentService& Current();
    // Makes `service` current (not owned); nullptr puts the local one back.
    static void Install(ConsentService* service);

    virtual ConsentState GetConsentState() = 0;
    virtual void SetConsentState(const ConsentState& state) = 0;
};

}  // namespace engine
