#pragma once

#include <functional>

#include "game/foundation/runtime/Singleton.h"

namespace game {

// Signs the player in to the platform's game services and answers whether they are signed in, for the
// achievement reports. It starts a sign-in of its own when it starts; nobody waits on a sign-in. Answers
// come back on the main thread and reach only what still exists.
class LoginManager : public Singleton<LoginManager> {
public:
    // Starts a sign-in (logged, and the services' client activated on success); returns at once.
    void Login();
    // Checks the sign-in without a log line; when it fails a full Login starts in the background.
    // `done` hears true exactly when the player is signed in.
    void IsLoggedIn(std::function<void(bool)> done);

protected:
    void Start() override;
};

}  // namespace game
