#pragma once
// The first scene "PrivacyConsent": the city blurred behind the consent question (its text and two
// buttons), the loading panel over the question, and the mask over everything that fades away at start;
// with the consent gate, the analytics object (kept across scene loads) and the sign-in manager. The gate
// loads "MainGame" once the player has answered, or at once when an answer is stored.
#include <filesystem>

namespace engine {
class Button;
class CanvasGroup;
class Object;
}  // namespace engine

namespace game {

class AnalyticsManager;
class LoginManager;
class PrivacyManager;
class SceneBuilder;
class SceneSprites;

class PrivacyConsentScene {
public:
    static constexpr const char* kName = "PrivacyConsent";
    struct Objects {
        PrivacyManager* gate = nullptr;
        AnalyticsManager* analytics = nullptr;
        LoginManager* login = nullptr;
        engine::Object* question = nullptr;
        engine::Object* loadingPanel = nullptr;
        engine::CanvasGroup* mask = nullptr;
        engine::Button* yes = nullptr;
        engine::Button* no = nullptr;
    };

    // Builds the scene into the current world's active scene.
    static Objects Build(SceneBuilder& builder);
    // Registers "PrivacyConsent" with the scene manager (sprites must outlive the registration).
    static void Register(SceneSprites& sprites, const std::filesystem::path& assets);
};

}  // namespace game
