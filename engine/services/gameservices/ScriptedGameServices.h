#pragma once

#include <string>
#include <vector>

#include "engine/services/ScriptedAnswers.h"
#include "engine/services/gameservices/GameServicesClient.h"

namespace engine {

// Tests: game services that sign in with the status they are given, take or refuse reports, answer at
// once or when released, and count what they were asked.
class ScriptedGameServices : public GameServicesClient {
public:
    void Authenticate(Authenticated done) override;
    void Activate() override { ++activations; }
    void ReportProgress(const std::string& id, int percent, Reported done) override;
    void ShowAchievements() override;
    void SetAchievementsView(AchievementsView view) override { view_ = std::move(view); }

    ScriptedAnswers answers;
    SignInStatus status = SignInStatus::Success;
    bool reportsSucceed = true;
    int authentications = 0;
    int activations = 0;
    int screensShown = 0;
    std::vector<AchievementProgress> reports;  // every report, in order, as asked

private:
    AchievementsView view_;
};

}  // namespace engine
