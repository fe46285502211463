#pragma once
// The intro story comic: an overlay that fades in, shows its frames one per tap (a picture, a narration
// line and a sound of its own), fades out and marks the page seen in the save record; a rewatch button
// replays every page already seen. It owns the overlay's fades, the frame cross-fade and the action to
// run when the comic closes. The day start opens it the first time a day is played.
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/day/IComicPanel.h"
#include "game/foundation/runtime/Singleton.h"
#include "game/foundation/types/ComicPage.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class LocalizedText;
class Text;
}  // namespace engine

namespace game {

// One frame of a comic: its picture and the term of its narration.
struct ComicFrameData {
    std::string frameSprite;
    std::string narrationText;
};

class ComicPanel : public Singleton<ComicPanel>, public IComicPanel {
public:
    enum class ComicState : int32_t {
        Closed = 0,
        Opening = 1,
        TransitioningFrame = 2,
        AnimatingText = 3,
        WaitingForInput = 4,
        Closing = 5
    };
    // The frames that carry a sound of their own (Frame1 to Frame10).
    static constexpr int kFramesWithSound = 10;

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::CanvasGroup* frameCanvasGroup = nullptr;
    engine::Text* frameText = nullptr;
    engine::LocalizedText* frameTextLocalize = nullptr;
    engine::Image* currentFrameImage = nullptr;
    std::vector<ComicFrameData> comicFrames;
    ComicPage currentComicPage = ComicPage::IntroductionToGameErbilCity;
    float openFadeDuration = 0.35f;
    float closeFadeDuration = 0.35f;
    float frameFadeDuration = 0.15f;
    ComicState state = ComicState::Closed;
    engine::Button* rewatchButton = nullptr;
    int comicFrameIndex = -1;
    engine::Tween openTween;
    engine::Tween closeTween;
    engine::Sequence frameSequence;
    std::function<void()> onComicFinished;

    // True when the save record lists the page as seen to the end.
    static bool IsComicSeen(ComicPage page);
    bool IsComicPageSeen(ComicPage page) const override { return IsComicSeen(page); }
    // The day start: shows the page unless it was seen; onFinished runs when the player has closed it.
    void OpenComicPanel(ComicPage page, std::function<void()> onFinished) override;
    // Shows currentComicPage; a page already seen shows only when rewatched (else nothing runs at all).
    void OpenComicPanel(std::function<void()> onFinished, bool rewatch);
    bool IsOpen() const override { return state != ComicState::Closed; }
    // The tap area over the comic.
    void TapOnComicPage();
    void NextFrame();
    void CloseComicPanel();
    // Replays every seen page, one after another, under the comics' sound profile.
    void OnRewatchButtonClicked();
    void RefreshRewatchButton();

protected:
    void Start() override;

private:
    void ResetPanel();
    void StopFrameAnimations();
    void ShowFrame(size_t index);
    // The fade-out ended: the page is seen and the comic's action runs once.
    void OnClosed();
    void RewatchFrom(size_t index);
};

}  // namespace game
