/*
 * Keeps environments and events in memory for tests to inspect. Initialize sets started_ inside
 * the answer, so events recorded before the first answer runs are dropped.
 */
#include "engine/services/analytics/ScriptedAnalyticsService.h"

#include "engine/services/consent/ConsentService.h"

namespace engine {

void ScriptedAnalyticsService::Initialize(const std::string& environment, Started done) {
    environments.push_back(environment);
    // The outcome is fixed at the call: changing failStart while the answer is held does not
    // affect it.
    const bool ok = !failStart;
    answers.Answer([this, ok, done = std::move(done)] {
        started_ = ok;
        if (done) done(ok, ok ? std::string() : std::string("scripted failure"));
    });
}

void ScriptedAnalyticsService::RecordEvent(const std::string& name, const std::string& detail) {
    if (!started_) return;
    if (ConsentService::Current().GetConsentState().analytics != ConsentStatus::Granted) return;
    events.emplace_back(name, detail);
}

}  // namespace engine
