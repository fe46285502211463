#pragma once
// The tutorial queue: tutorials asked for at their moments of play wait here and are shown one at a time
// on the tutorial card, highest priority first (ties by id). The one shown stays first in the queue until
// it is completed; completion goes into the save record, so a one-shot tutorial is not shown again unless
// the player reviews the completed ones. It owns the queue, the current tutorial and its page; the steps,
// the card and the review button are the scene's.
//
// A review is started from a paused game: while it runs, hiding the card does not resume the game, and
// when its last card closes, hiding resumes the game again for the tutorials that come later.
#include <vector>

#include "game/day/ITutorialQueue.h"
#include "game/day/TutorialStep.h"
#include "game/foundation/runtime/Singleton.h"
#include "game/foundation/save/TutorialData.h"

namespace engine {
class Button;
}

namespace game {

class ITutorialCard;

class TutorialManager : public Singleton<TutorialManager>, public ITutorialQueue {
public:
    // A trigger's request: the one-shot rule applies.
    void Enqueue(TutorialID id) override { Enqueue(id, false); }
    bool IsTutorialOpen() const override { return isTutorialOpen; }

    // Queues the tutorial unless it has no step, is None, is a completed one-shot (with ignoreOneShot
    // false), is shown or already queued; shows it when no card was up. True when it was queued.
    bool Enqueue(TutorialID id, bool ignoreOneShot);
    // Completes the tutorial shown and shows the next one waiting, or hides the card.
    void CompleteCurrentTutorial();
    // Moves to the next page of the tutorial shown; false on its last page or without one.
    bool NextPage();
    // The first step authored for the id, or nullptr.
    const TutorialStep* GetStep(TutorialID id) const;
    // The page shown (its index clamped into the pages), or nullptr.
    const TutorialPage* GetCurrentPage() const;
    int GetCurrentPageCount() const;
    bool IsAtLastPage() const;
    int GetPriority(TutorialID id) const;
    // Empties the queue, with clearCurrentToo also dropping the tutorial shown.
    void ClearQueue(bool clearCurrentToo);
    // Queues every completed tutorial again, by priority then id, and starts review mode.
    void EnqueueAllCompletedForReview();
    void SetNormalTutorialMode();
    void SetReviewTutorialMode();

    // The save record's completed tutorials (a record of its own while no game is loaded).
    TutorialData& Data();
    TutorialID Current() const { return current_; }
    int CurrentPageIndex() const { return currentPageIndex_; }
    const std::vector<TutorialID>& Queued() const { return queued_; }

    std::vector<TutorialStep> steps;
    bool markCompletedOnEnqueue = false;
    ITutorialCard* uiController = nullptr;
    engine::Button* reviewButton = nullptr;
    bool isTutorialOpen = false;

protected:
    void Start() override;

private:
    bool CanEnqueue(const TutorialStep& step, bool ignoreOneShot);
    void RefreshQueueLayout();
    void SortByPriority(std::vector<TutorialID>& ids) const;
    void UpdateUI();
    void UpdateReviewButtonState();
    void SetResumeGameOnHide(bool resume);
    void EndReviewWhenDone();

    std::vector<TutorialID> queued_;
    TutorialID current_ = TutorialID::None;
    int currentPageIndex_ = 0;
    bool reviewing_ = false;
    TutorialData unsaved_;
};

}  // namespace game
