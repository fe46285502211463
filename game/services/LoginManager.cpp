/*
 * Asks the platform's game services for a sign-in and acts on the answer in a callback, so both
 * calls return before the result is known. A failed check through IsLoggedIn leads back to Login.
 */
#include "game/services/LoginManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Text.h"
#include "engine/services/gameservices/GameServicesClient.h"

namespace game {

void LoginManager::Start() {
    Login();
}

void LoginManager::Login() {
    // The answer touches only the services, so it is safe after this object is gone.
    engine::GameServicesClient::Current().Authenticate([](engine::SignInStatus status) {
        if (status == engine::SignInStatus::Success) {
            engine::Log::Info("[LoginManager] Signed in to the game services");
            engine::GameServicesClient::Current().Activate();
        } else {
            engine::Log::Warning("[LoginManager] Sign-in to the game services failed: " +
                                 std::string(engine::Fmt::Enum(status)));
        }
    });
}

void LoginManager::IsLoggedIn(std::function<void(bool)> done) {
    engine::GameServicesClient::Current().Authenticate([done = std::move(done)](engine::SignInStatus status) {
        const bool signedIn = status == engine::SignInStatus::Success;
        // The manager is looked up again because it may be gone by the time the answer comes. The
        // retry is not awaited: `done` still hears false for this check.
        if (!signedIn) {
            if (LoginManager* manager = Instance()) manager->Login();
        }
        if (done) done(signedIn);
    });
}

}  // namespace game
