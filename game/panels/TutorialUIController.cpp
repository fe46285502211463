/*
 * Shows the tutorial manager's current step and page on a card and passes the button presses back
 * to the manager. RefreshFromManager decides between filling the card in place, fading over to
 * another tutorial and hiding it; isVisible_ and lastTutorial_ carry that decision from call to
 * call. All fades share fadeTween_, so each change of state kills the running fade before it
 * starts another or sets the alpha directly.
 */
#include "game/panels/TutorialUIController.h"

#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/day/GameManager.h"
#include "game/day/TutorialManager.h"
#include "game/foundation/sound/SoundManager.h"

namespace game {

namespace {

void SetTerm(engine::Text* text, const std::string& term) {
    if (text == nullptr) return;
    if (auto* localiser = text->gameObject().GetComponent<engine::LocalizedText>()) localiser->SetTerm(term);
}

}  // namespace

void TutorialUIController::Awake() {
    canvasGroup_ = gameObject().GetComponent<engine::CanvasGroup>();
}

void TutorialUIController::OnEnable() {
    listenedNext_ = engine::Handle<engine::Button>(nextButton);
    listenedClose_ = engine::Handle<engine::Button>(closeButton);
    if (nextButton != nullptr)
        nextListener_ = nextButton->onClick().AddListener([this] { OnNextPressed(); }, this);
    if (closeButton != nullptr) {
        closeListener_ = closeButton->onClick().AddListener([this] { OnClosePressed(); }, this);
    }
}

void TutorialUIController::OnDisable() {
    // Goes through the handles taken in OnEnable, so the listeners come off the buttons they were
    // added to even if the public pointers have changed.
    if (engine::Button* next = listenedNext_.Get()) next->onClick().RemoveListener(nextListener_);
    if (engine::Button* close = listenedClose_.Get()) close->onClick().RemoveListener(closeListener_);
    KillFade();
}

void TutorialUIController::KillFade() {
    if (fadeTween_.IsActive()) fadeTween_.Kill();
    fadeTween_ = {};
}

// Callers set this before a fade finishes, so a card that is fading out already ignores taps.
void TutorialUIController::SetInteractive(bool interactive) {
    if (canvasGroup_ == nullptr) return;
    canvasGroup_->SetInteractable(interactive);
    canvasGroup_->SetBlocksRaycasts(interactive);
}

void TutorialUIController::Show() {
    KillFade();
    if (GameManager* game = GameManager::Instance()) game->PauseGame();
    SetInteractive(true);
    // Made after the pause, so it runs.
    if (canvasGroup_ != nullptr) fadeTween_ = engine::DoFade(*canvasGroup_, 1, fadeDuration);
    isVisible_ = true;
}

void TutorialUIController::Hide() {
    KillFade();
    if (resumeGameOnHide) {
        if (GameManager* game = GameManager::Instance()) game->PlayGame();
    }
    SetInteractive(false);
    if (canvasGroup_ != nullptr) fadeTween_ = engine::DoFade(*canvasGroup_, 0, fadeDuration);
    isVisible_ = false;
    // Forgetting the tutorial makes the next refresh fill the card directly instead of fading over
    // from the old one.
    lastTutorial_ = TutorialID::None;
}

void TutorialUIController::HideInstant() {
    KillFade();
    if (GameManager* game = GameManager::Instance()) game->PlayGame();
    if (canvasGroup_ != nullptr) canvasGroup_->SetAlpha(0);
    SetInteractive(false);
    isVisible_ = false;
    lastTutorial_ = TutorialID::None;
}

void TutorialUIController::RefreshFromManager() {
    const TutorialManager* manager = TutorialManager::Instance();
    if (manager == nullptr || manager->Current() == TutorialID::None) {
        HideInstant();
        return;
    }
    const TutorialID current = manager->Current();
    // Only a visible card with a different recorded tutorial fades over: going from A to B fades,
    // while a new page of A is filled in place.
    if (isVisible_ && lastTutorial_ != TutorialID::None && lastTutorial_ != current) {
        SwitchTutorial(current);
        return;
    }
    UpdateContent(current);
    // A page that could not be found hid the card.
    if (isVisible_) lastTutorial_ = current;
}

void TutorialUIController::SwitchTutorial(TutorialID next) {
    KillFade();
    if (canvasGroup_ == nullptr) {
        UpdateContent(next);
        lastTutorial_ = next;
        return;
    }
    fadeTween_ = engine::DoFade(*canvasGroup_, 0, fadeDuration);
    // The content changes only once the card has faded out, so the old text is not seen turning
    // into the new. UpdateContent may hide the card, and then it must not fade back in.
    fadeTween_.OnComplete([this, next] {
        UpdateContent(next);
        if (!isVisible_) return;
        lastTutorial_ = next;
        fadeTween_ = engine::DoFade(*canvasGroup_, 1, fadeDuration);
    });
}

void TutorialUIController::UpdateContent(TutorialID id) {
    const TutorialManager* manager = TutorialManager::Instance();
    const TutorialStep* step = manager != nullptr ? manager->GetStep(id) : nullptr;
    // The page comes from the manager's current tutorial, not from id, so id has to be the current
    // one for title and page to match.
    const TutorialPage* page = manager != nullptr ? manager->GetCurrentPage() : nullptr;
    if (step == nullptr || page == nullptr) {
        HideInstant();
        return;
    }
    SetTerm(titleText, step->title);
    SetTerm(explanationText, page->explanation);
    if (tutorialImage != nullptr) tutorialImage->SetSprite(page->sprite);
}

void TutorialUIController::OnNextPressed() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundType::Button);
    TutorialManager* manager = TutorialManager::Instance();
    if (manager == nullptr) {
        Hide();
        return;
    }
    // NextPage returning false is taken to mean that no page is left, which completes the
    // tutorial.
    if (!manager->NextPage()) manager->CompleteCurrentTutorial();
}

void TutorialUIController::OnClosePressed() {
    TutorialManager* manager = TutorialManager::Instance();
    if (manager == nullptr) {
        Hide();
        return;
    }
    manager->CompleteCurrentTutorial();
}

}  // namespace game
