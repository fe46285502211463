#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Object;
}  // namespace engine

namespace game {

// The first scene's consent gate: a loading panel, then the mask over the scene fades away and either the
// consent question is uncovered or the stored answer is replayed. An answer is stored, passed to the
// analytics object (which also starts the sign-in) and loads the main scene "MainGame". Only the first
// answer counts. The analytics object and the sign-in manager must exist in the scene before the fade
// ends.
class PrivacyManager : public engine::Component {
public:
    static constexpr const char* kMainSceneName = "MainGame";
    static constexpr float kWaitSeconds = 0.25f;
    static constexpr float kFadeSeconds = 0.25f;

    // Covers the consent question while the gate works.
    engine::Object* loadingPanel = nullptr;
    // Over the whole first scene; faded out at start.
    engine::CanvasGroup* blurFadeMask = nullptr;

    // The stored answer's key: "PrivacyConsent_" + the build environment's name.
    static std::string ConsentKey();

    // The question's buttons (and the replay of a stored answer).
    void SendData();
    void DONotSendData();

    // True once an answer was taken.
    bool answered() const { return answered_; }

protected:
    void Start() override;

private:
    void FadeMask();
    void Decide();
    void Answer(bool granted);

    bool answered_ = false;
};

}  // namespace game
