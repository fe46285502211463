/*
 * Records each request before handing its answer to the scripted answers, which decide when the
 * callback runs.
 */
#include "engine/services/gameservices/ScriptedGameServices.h"

namespace engine {

void ScriptedGameServices::Authenticate(Authenticated done) {
    ++authentications;
    // The outcome is copied when asked, so changing `status` before a release does not alter a
    // waiting answer.
    answers.Answer([status = status, done = std::move(done)] {
        if (done) done(status);
    });
}

void ScriptedGameServices::ReportProgress(const std::string& id, int percent, Reported done) {
    reports.push_back({id, percent});
    answers.Answer([ok = reportsSucceed, done = std::move(done)] {
        if (done) done(ok);
    });
}

void ScriptedGameServices::ShowAchievements() {
    ++screensShown;
    if (view_) view_(reports);
}

}  // namespace engine
