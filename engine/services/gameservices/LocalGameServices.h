#pragma once

#include <string>
#include <vector>

#include "engine/services/gameservices/GameServicesClient.h"

namespace engine {

// The desktop's game services: a local profile that always signs in and keeps each achievement's best
// reported progress in "game_services.json" in the data folder ({"achievements":{"id":percent}}). Its
// achievements screen is drawn by the view the game hands it. A damaged profile file is set aside as
// "game_services.json.bak" with a warning and the profile starts empty.
class LocalGameServices : public GameServicesClient {
public:
    static constexpr const char* kFileName = "game_services.json";

    void Authenticate(Authenticated done) override;
    void Activate() override {}
    void ReportProgress(const std::string& id, int percent, Reported done) override;
    void ShowAchievements() override;
    void SetAchievementsView(AchievementsView view) override { view_ = std::move(view); }

    // The profile's progress, in the order first reported.
    std::vector<AchievementProgress> Progress() const;

private:
    bool Store(const std::vector<AchievementProgress>& progress) const;

    AchievementsView view_;
};

}  // namespace engine
