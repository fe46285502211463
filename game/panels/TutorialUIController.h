#pragma once
// The tutorial card: the title, page text and picture of the tutorial that the tutorial queue has made
// current, with a next and a close button. Showing it pauses the game; hiding it resumes the game unless
// the queue says otherwise (a review). When another tutorial becomes current while it shows, it fades
// out and back in with the new one. It owns its fade; its widgets are the scene's.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"
#include "engine/tween/Tween.h"
#include "game/day/ITutorialCard.h"
#include "game/foundation/types/TutorialID.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class TutorialUIController : public engine::Component, public ITutorialCard {
public:
    void Show() override;
    void Hide() override;
    // Hides at once and always resumes the game: what the card should show cannot be found.
    void HideInstant();
    void RefreshFromManager() override;
    void SetResumeGameOnHide(bool resume) override { resumeGameOnHide = resume; }

    // The buttons' handlers: next completes the tutorial on its last page; close completes it at once.
    void OnNextPressed();
    void OnClosePressed();

    bool isVisible() const { return isVisible_; }
    TutorialID lastTutorial() const { return lastTutorial_; }

    // Content: texts carry a localisation component.
    engine::Text* titleText = nullptr;
    engine::Text* explanationText = nullptr;
    engine::Image* tutorialImage = nullptr;
    // Buttons (either may be absent).
    engine::Button* nextButton = nullptr;
    engine::Button* closeButton = nullptr;
    // Transition.
    float fadeDuration = 0.2f;
    bool resumeGameOnHide = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void KillFade();
    void SetInteractive(bool interactive);
    void SwitchTutorial(TutorialID next);
    void UpdateContent(TutorialID id);

    engine::CanvasGroup* canvasGroup_ = nullptr;
    bool isVisible_ = false;
    TutorialID lastTutorial_ = TutorialID::None;
    engine::Tween fadeTween_;
    // The buttons listened to: a child button is destroyed before the card is disabled for good.
    engine::Handle<engine::Button> listenedNext_;
    engine::Handle<engine::Button> listenedClose_;
    engine::ListenerId nextListener_{};
    engine::ListenerId closeListener_{};
};

}  // namespace game
