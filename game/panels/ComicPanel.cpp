/*
 * Plays a comic as a chain of callbacks: opening resets the panel and fades the overlay in, the
 * end of that fade calls NextFrame, and taps call it again until the frames run out and the
 * overlay fades away. OnClosed then records the page and runs the stored action, which is also how
 * a rewatch moves on to the next page. comicFrameIndex holds the position and must be -1 before
 * the first NextFrame, which ResetPanel sees to. A frame change first kills the frame sequence
 * still running, so two cross-fades do not compete for the same widgets.
 */
#include "game/panels/ComicPanel.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/SpriteLookup.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/sound/SoundManager.h"

namespace game {

namespace {

void SetInteractive(engine::CanvasGroup* group, bool on) {
    if (group == nullptr) return;
    group->SetInteractable(on);
    group->SetBlocksRaycasts(on);
}

}  // namespace

// With no save record a page counts as unseen, so the comic can still be shown.
bool ComicPanel::IsComicSeen(ComicPage page) {
    const GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return false;
    const auto& seen = data->comicData.seenComicPages;
    return std::find(seen.begin(), seen.end(), page) != seen.end();
}

void ComicPanel::Start() {
    ResetPanel();
    RefreshRewatchButton();
}

void ComicPanel::RefreshRewatchButton() {
    if (rewatchButton != nullptr)
        rewatchButton->SetInteractable(IsComicSeen(ComicPage::IntroductionToGameErbilCity));
}

void ComicPanel::StopFrameAnimations() {
    frameSequence.Kill();
    if (frameCanvasGroup != nullptr) engine::Tweens::Kill(&frameCanvasGroup->gameObject());
}

// Stops the running fades before setting the alphas, since a live tween would overwrite them. The
// stored action is left alone, because OpenComicPanel sets it just before calling this.
void ComicPanel::ResetPanel() {
    StopFrameAnimations();
    openTween.Kill();
    closeTween.Kill();
    comicFrameIndex = -1;
    if (frameTextLocalize != nullptr) frameTextLocalize->SetTerm("");
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(0);
    SetInteractive(canvasGroup, false);
    if (frameCanvasGroup != nullptr) frameCanvasGroup->SetAlpha(0);
    state = ComicState::Closed;
}

// The page decides what is checked and recorded as seen; the pictures come from comicFrames
// whatever the page is.
void ComicPanel::OpenComicPanel(ComicPage page, std::function<void()> onFinished) {
    currentComicPage = page;
    OpenComicPanel(std::move(onFinished), false);
}

void ComicPanel::OpenComicPanel(std::function<void()> onFinished, bool rewatch) {
    if (IsComicSeen(currentComicPage) && !rewatch) return;
    onComicFinished = std::move(onFinished);
    ResetPanel();
    state = ComicState::Opening;
    // With no overlay to fade, the first frame starts at once instead of waiting for the fade's
    // end.
    if (canvasGroup == nullptr) {
        NextFrame();
        return;
    }
    openTween = engine::DoFade(*canvasGroup, 1, openFadeDuration)
                    .SetEase(engine::Ease::OutCubic)
                    .OnStart([self = engine::Handle<ComicPanel>(this)] {
                        // Input is taken from the start of the fade, so taps cannot reach what
                        // lies under the half-visible overlay.
                        if (ComicPanel* panel = self.Get()) SetInteractive(panel->canvasGroup, true);
                    })
                    .OnComplete([self = engine::Handle<ComicPanel>(this)] {
                        if (ComicPanel* panel = self.Get()) panel->NextFrame();
                    });
}

void ComicPanel::TapOnComicPage() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundType::Button);
    NextFrame();
}

// The increment comes first, so -1 becomes frame 0. With 3 frames, the fourth call reaches index 3
// and closes the comic; an empty list closes on the first call.
void ComicPanel::NextFrame() {
    ++comicFrameIndex;
    if (comicFrameIndex >= 0 && static_cast<size_t>(comicFrameIndex) < comicFrames.size()) {
        ShowFrame(static_cast<size_t>(comicFrameIndex));
        return;
    }
    CloseComicPanel();
    if (SoundManager* sound = SoundManager::Instance()) sound->StopSound(SoundType::Frame10, false);
}

// Builds one sequence: fade out, swap the content, fade in, then wait for input. Each Join runs
// the text fade alongside the group fade appended before it, so with the default 0.15 s a change
// takes about 0.3 s.
void ComicPanel::ShowFrame(size_t index) {
    StopFrameAnimations();
    state = ComicState::TransitioningFrame;
    frameSequence = engine::Sequence::Create(*this);
    if (frameCanvasGroup != nullptr) {
        frameSequence.Append(
            engine::DoFade(*frameCanvasGroup, 0, frameFadeDuration).SetEase(engine::Ease::OutQuad));
    }
    if (frameText != nullptr) {
        frameSequence.Join(engine::DoFade(*frameText, 0, frameFadeDuration).SetEase(engine::Ease::OutQuad));
    }
    // The swap sits between the two fades so that the picture and the narration change while they
    // are invisible. The frame is looked up when the callback runs, so comicFrames must not shrink
    // during a fade.
    frameSequence.AppendCallback([this, index] {
        const ComicFrameData& frame = comicFrames[index];
        if (currentFrameImage != nullptr) currentFrameImage->SetSprite(SpriteLookup::Find(frame.frameSprite));
        if (frameTextLocalize != nullptr) frameTextLocalize->SetTerm(frame.narrationText);
    });
    if (frameCanvasGroup != nullptr) {
        frameSequence.Append(
            engine::DoFade(*frameCanvasGroup, 1, frameFadeDuration).SetEase(engine::Ease::OutQuad));
    }
    if (frameText != nullptr) {
        frameSequence.Join(engine::DoFade(*frameText, 1, frameFadeDuration).SetEase(engine::Ease::OutQuad));
    }
    frameSequence.AppendCallback([this] { state = ComicState::WaitingForInput; });
    // Index 0 plays Frame1 and index 9 plays Frame10; later frames start no sound. The sum needs
    // Frame1 to Frame10 to be consecutive values in SoundType.
    if (index < static_cast<size_t>(kFramesWithSound)) {
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->PlaySound(
                static_cast<SoundType>(static_cast<int>(SoundType::Frame1) + static_cast<int>(index)), 0);
        }
    }
}

// Kills an opening fade too, as its completion would otherwise call NextFrame on a closing comic.
// The overlay keeps its input until OnClosed, so it goes on covering the scene while it fades.
void ComicPanel::CloseComicPanel() {
    state = ComicState::Closing;
    StopFrameAnimations();
    openTween.Kill();
    closeTween.Kill();
    auto closed = [self = engine::Handle<ComicPanel>(this)] {
        if (ComicPanel* panel = self.Get()) panel->OnClosed();
    };
    if (canvasGroup == nullptr) {
        closed();
        return;
    }
    closeTween =
        engine::DoFade(*canvasGroup, 0, closeFadeDuration).SetEase(engine::Ease::OutCubic).OnComplete(closed);
}

void ComicPanel::OnClosed() {
    SetInteractive(canvasGroup, false);
    state = ComicState::Closed;
    // The check keeps the list free of duplicates, and it also means that a rewatch does not
    // lengthen the list it is walking.
    if (GameDataVersion5* data = DataManager::GameData(); data != nullptr && !IsComicSeen(currentComicPage)) {
        data->comicData.seenComicPages.push_back(currentComicPage);
        RefreshRewatchButton();
    }
    // The action is moved out and the member cleared before the call, because the action may open
    // the comic again and store a new one. Clearing it afterwards would erase that new action and
    // break the rewatch chain.
    std::function<void()> finished = std::move(onComicFinished);
    onComicFinished = nullptr;
    if (finished) finished();
}

void ComicPanel::OnRewatchButtonClicked() {
    if (GameManager* game = GameManager::Instance()) game->SetComicsSoundProfile();
    RewatchFrom(0);
}

// Each page's closing action calls this with the next index. With two seen pages, indexes 0 and 1
// play and index 2 ends the chain by switching to the customer panel's sound profile, which
// replaces the one set by the button.
void ComicPanel::RewatchFrom(size_t index) {
    const GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr || index >= data->comicData.seenComicPages.size()) {
        if (GameManager* game = GameManager::Instance()) game->SetCustomerPanelSoundProfile();
        return;
    }
    currentComicPage = data->comicData.seenComicPages[index];
    OpenComicPanel(
        [self = engine::Handle<ComicPanel>(this), index] {
            if (ComicPanel* panel = self.Get()) panel->RewatchFrom(index + 1);
        },
        true);
}

}  // namespace game
