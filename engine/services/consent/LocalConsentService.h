#pragma once

#include "engine/services/consent/ConsentService.h"

namespace engine {

// The desktop's consent record: "consent.json" in the data folder, read at every ask (so a changed data
// folder is followed) and written at every change. A missing or damaged file reads as unspecified.
class LocalConsentService : public ConsentService {
public:
    static constexpr const char* kFileName = "consent.json";

    ConsentState GetConsentState() override;
    void SetConsentState(const ConsentState& state) override;
};

}  // namespace engine
