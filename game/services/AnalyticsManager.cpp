/*
 * Starts the analytics service and ties the player's consent to it and to the sign-in. Start
 * launches the service, while the two consent methods store the answer and begin signing in. The
 * service's start and the consent can arrive in either order, so both paths call
 * RecordSessionStartOnce, which records the session event when the second of them has come.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Preferences.h"
#include "engine/services/analytics/AnalyticsService.h"
#include "engine/services/consent/ConsentService.h"
#include "game/foundation/runtime/BuildEnvironmentInfo.h"
#include "game/services/LoginManager.h"
#include "game/services/PrivacyManager.h"

namespace game {

namespace {

bool AnalyticsGranted() {
    return engine::ConsentService::Current().GetConsentState().analytics == engine::ConsentStatus::Granted;
}

// Reached after either answer: signing in does not depend on the consent to analytics.
void StartSignIn() {
    if (LoginManager* login = LoginManager::Instance()) {
        login->Login();
    } else {
        engine::Log::Warning("AnalyticsManager: no LoginManager in the scene; no sign-in started");
    }
}

}  // namespace

void AnalyticsManager::Start() {
    options_ = InitializationOptions{BuildEnvironmentInfo::CurrentName()};
    engine::Handle<AnalyticsManager> self(this);
    engine::AnalyticsService::Current().Initialize(
        options_.environmentName, [self](bool ok, const std::string& error) {
            // After a failed start started_ stays false, so no session event is recorded.
            if (!ok) {
                engine::Log::Error("[AnalyticsManager] The analytics service did not start: " + error);
                return;
            }
            engine::Log::Info("[AnalyticsManager] Analytics started; player id " +
                              engine::AnalyticsService::Current().UserId());
            // The log lines above need no manager; only the state change does, and it is skipped
            // if this object is gone.
            if (AnalyticsManager* manager = self.Get()) {
                manager->started_ = true;
                manager->RecordSessionStartOnce();
            }
        });
}

// Reads the whole state and changes one field, so the other consents keep their values.
void AnalyticsManager::SetAnalyticsIntent(bool granted) {
    engine::ConsentService& consent = engine::ConsentService::Current();
    engine::ConsentState state = consent.GetConsentState();
    state.analytics = granted ? engine::ConsentStatus::Granted : engine::ConsentStatus::Denied;
    consent.SetConsentState(state);
}

void AnalyticsManager::GiveConsentToCollect() {
    SetAnalyticsIntent(true);
    engine::Log::Info("Consent has been provided. The SDK is now collecting data!");
    // Must follow SetAnalyticsIntent, because it checks the stored consent.
    RecordSessionStartOnce();
    StartSignIn();
}

void AnalyticsManager::DoNotGiveConsentToCollect() {
    SetAnalyticsIntent(false);
    engine::Log::Info("Consent has not been provided. The SDK will not collect data!");
    StartSignIn();
}

void AnalyticsManager::RequestDataDeletion() {
    // Collection is denied before the deletion is requested, so the intent is already off when the
    // request goes out.
    SetAnalyticsIntent(false);
    engine::AnalyticsService::Current().RequestDataDeletion();
    engine::Preferences::SetInt(PrivacyManager::ConsentKey(), 0);
    engine::Preferences::Save();
}

void AnalyticsManager::RecordEvent(const std::string& name, const std::string& detail) {
    engine::AnalyticsService::Current().RecordEvent(name, detail);
}

void AnalyticsManager::RecordSessionStartOnce() {
    // Both the service's start and the consent must have come; either may come first.
    if (sessionRecorded_ || !started_ || !AnalyticsGranted()) return;
    // Not reset here, so withdrawing consent and granting it again adds no second session event.
    // If consent comes before the service has started, the first call returns early and the start
    // callback records the event.
    sessionRecorded_ = true;
    RecordEvent("sessionStarted", "version " + engine::AppInfo::Version());
}

}  // namespace game
