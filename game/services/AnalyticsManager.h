#pragma once

#include <string>

#include "game/foundation/runtime/PersistentSingleton.h"

namespace game {

// The analytics object of the whole run: made in the first scene and kept across scene loads, it starts
// the analytics service once, with the build environment's name, whatever the player answers; the
// service collects only while the consent's analytics intent is granted. It turns the player's answer
// into that intent (and starts a sign-in), and carries a deletion request through to the service.
class AnalyticsManager : public PersistentSingleton<AnalyticsManager> {
public:
    // The initialisation options of the analytics service, made at the first start.
    struct InitializationOptions {
        std::string environmentName;
    };

    void GiveConsentToCollect();
    void DoNotGiveConsentToCollect();
    // Denies the analytics intent, asks the service to delete this player's data, and stores the refusal
    // as the consent answer, so the next launch does not grant collection again.
    void RequestDataDeletion();
    // Records a play event (kept only while collection is allowed).
    static void RecordEvent(const std::string& name, const std::string& detail = {});

    const InitializationOptions& options() const { return options_; }

protected:
    void Start() override;

private:
    void SetAnalyticsIntent(bool granted);
    void RecordSessionStartOnce();

    InitializationOptions options_;
    bool started_ = false;
    bool sessionRecorded_ = false;
};

}  // namespace game
