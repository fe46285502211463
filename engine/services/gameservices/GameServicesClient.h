#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/gameservices/SignInStatus.h"

namespace engine {

// One achievement's progress as the game services hold it.
struct AchievementProgress {
    std::string id;
    int percent = 0;
};

// The platform's game services: sign-in, achievement progress and the achievements screen. The installed
// one answers, or else a local profile kept in the data folder. Every answer comes back on the main
// thread, a frame later at the earliest; whoever waits must hold checked handles. Main thread only.
class GameServicesClient {
public:
    using Authenticated = std::function<void(SignInStatus)>;
    using Reported = std::function<void(bool success)>;
    // Draws the achievements screen from the profile's progress (the game's own panel).
    using AchievementsView = std::function<void(const std::vector<AchievementProgress>&)>;

    virtual ~GameServicesClient() = default;

    // The installed client, or the process's local one.
    static GameServicesClient& Current();
    // Makes `client` current (not owned); nullptr puts the local one back.
    static void Install(GameServicesClient* client);

    // Asks for a sign-in; `done` hears how it ended.
    virtual void Authenticate(Authenticated done) = 0;
    // Turns the client on after a successful sign-in.
    virtual void Activate() = 0;
    // Reports `percent` (0..100) of the achievement `id`; `done` hears whether it was taken.
    virtual void ReportProgress(const std::string& id, int percent, Reported done) = 0;
    // Shows the achievements screen.
    virtual void ShowAchievements() = 0;
    // Where a client without a screen of its own draws it; an empty view removes it.
    virtual void SetAchievementsView(AchievementsView view) = 0;
};

}  // namespace engine
