/*
 * Turns requests for tutorials into one card at a time. Enqueue adds an id, RefreshQueueLayout
 * orders the queue and picks the current tutorial when there is none, and UpdateUI tells the card,
 * which reads its page back from here. Completing the current tutorial removes it and runs the
 * same path for the next. After each layout, a current tutorial is the first entry of queued_.
 * Review mode uses this queue too and differs in whether hiding the card resumes the game.
 */
#include "game/day/TutorialManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Text.h"
#include "engine/ui/Button.h"
#include "game/day/ITutorialCard.h"
#include "game/foundation/save/DataManager.h"

namespace game {

// Fetched on each use, since the record can be replaced. Completions noted in unsaved_ are not
// carried into a record loaded later.
TutorialData& TutorialManager::Data() {
    GameDataVersion5* data = DataManager::GameData();
    return data != nullptr ? data->tutorialData : unsaved_;
}

void TutorialManager::Start() {
    UpdateReviewButtonState();
}

// ----------------------------------------------------------------------------------------- the queue

bool TutorialManager::CanEnqueue(const TutorialStep& step, bool ignoreOneShot) {
    if (step.id == TutorialID::None) return false;
    // A card without pages would hide at once while the queue still waited for it to close.
    if (step.pages.empty()) {
        engine::Log::Warning("Tutorial " + engine::Fmt::Enum(step.id) + " has no pages; it is not shown");
        return false;
    }
    if (ignoreOneShot || !step.oneShot) return true;
    return !Data().IsCompleted(step.id);
}

bool TutorialManager::Enqueue(TutorialID id, bool ignoreOneShot) {
    // A trigger during a review joins it; the review decides when the game resumes.
    if (!reviewing_) SetResumeGameOnHide(true);
    const TutorialStep* step = GetStep(id);
    if (step == nullptr || !CanEnqueue(*step, ignoreOneShot) || id == current_) return false;
    if (std::find(queued_.begin(), queued_.end(), id) != queued_.end()) return false;
    // Remembered because the layout below may make the new id current. The card is refreshed only
    // in that case; a tutorial that queues behind an open card leaves it untouched.
    const bool wasShown = current_ != TutorialID::None;
    queued_.push_back(id);
    // Comes after the CanEnqueue test, so the mark does not block this request. A one-shot marked
    // here counts as completed even if its card is never reached.
    if (markCompletedOnEnqueue) Data().MarkCompleted(id);
    RefreshQueueLayout();
    if (!wasShown && current_ != TutorialID::None) UpdateUI();
    return true;
}

// Ids 3, 7 and 1 with priorities 5, 10 and 5 come out as 7, 1, 3.
void TutorialManager::SortByPriority(std::vector<TutorialID>& ids) const {
    std::stable_sort(ids.begin(), ids.end(), [this](TutorialID a, TutorialID b) {
        const int pa = GetPriority(a);
        const int pb = GetPriority(b);
        if (pa != pb) return pa > pb;
        return static_cast<int32_t>(a) < static_cast<int32_t>(b);
    });
}

void TutorialManager::RefreshQueueLayout() {
    // With 4 current and 2 and 9 waiting, 9 having the higher priority, the queue becomes 4, 9, 2.
    // With none current it becomes 9, 2, and 9 opens on page 0.
    std::vector<TutorialID> waiting;
    for (TutorialID id : queued_) {
        if (id == TutorialID::None || id == current_) continue;
        if (std::find(waiting.begin(), waiting.end(), id) == waiting.end()) waiting.push_back(id);
    }
    SortByPriority(waiting);
    queued_.clear();
    if (current_ != TutorialID::None) {
        // The tutorial shown is never displaced and keeps its page.
        queued_.push_back(current_);
        queued_.insert(queued_.end(), waiting.begin(), waiting.end());
        return;
    }
    queued_ = std::move(waiting);
    current_ = queued_.empty() ? TutorialID::None : queued_.front();
    currentPageIndex_ = 0;
}

void TutorialManager::CompleteCurrentTutorial() {
    if (current_ == TutorialID::None) return;
    Data().MarkCompleted(current_);
    // Removed before the layout runs, which would otherwise find the id still queued and could
    // pick it again.
    queued_.erase(std::remove(queued_.begin(), queued_.end(), current_), queued_.end());
    current_ = TutorialID::None;
    currentPageIndex_ = 0;
    RefreshQueueLayout();
    UpdateUI();
    // Must follow UpdateUI: the card has to hide while the review's choice not to resume still
    // stands.
    EndReviewWhenDone();
    UpdateReviewButtonState();
}

// Marks nothing as completed. With clearCurrentToo false, the layout puts the current tutorial
// back as the only entry and its page is kept.
void TutorialManager::ClearQueue(bool clearCurrentToo) {
    queued_.clear();
    if (clearCurrentToo) {
        current_ = TutorialID::None;
        currentPageIndex_ = 0;
    }
    RefreshQueueLayout();
    UpdateUI();
    EndReviewWhenDone();
}

void TutorialManager::UpdateUI() {
    // Set before the card is tested, so IsTutorialOpen follows the queue even when the scene has
    // no card.
    isTutorialOpen = current_ != TutorialID::None;
    if (uiController == nullptr) return;
    if (isTutorialOpen) {
        // Page turns come through here too, so Show is also called on a card that is already open.
        uiController->Show();
        uiController->RefreshFromManager();
    } else {
        uiController->Hide();
    }
}

// ----------------------------------------------------------------------------------------- pages

bool TutorialManager::NextPage() {
    const TutorialStep* step = GetStep(current_);
    if (step == nullptr || step->pages.empty()) return false;
    // With three pages the last index is 2, so a call at index 2 changes nothing and returns
    // false.
    if (currentPageIndex_ >= static_cast<int>(step->pages.size()) - 1) return false;
    ++currentPageIndex_;
    UpdateUI();
    return true;
}

const TutorialStep* TutorialManager::GetStep(TutorialID id) const {
    for (const TutorialStep& step : steps) {
        // None never matches, even if a step carries it, so looking up current_ yields nullptr
        // while nothing is shown.
        if (step.id == id && step.id != TutorialID::None) return &step;
    }
    return nullptr;
}

const TutorialPage* TutorialManager::GetCurrentPage() const {
    const TutorialStep* step = GetStep(current_);
    if (step == nullptr || step->pages.empty()) return nullptr;
    const int last = static_cast<int>(step->pages.size()) - 1;
    // An index of 5 with three pages gives the page at index 2.
    return &step->pages[static_cast<size_t>(std::clamp(currentPageIndex_, 0, last))];
}

int TutorialManager::GetCurrentPageCount() const {
    const TutorialStep* step = GetStep(current_);
    return step == nullptr ? 0 : static_cast<int>(step->pages.size());
}

bool TutorialManager::IsAtLastPage() const {
    const int count = GetCurrentPageCount();
    // No tutorial, or one without pages, counts as being at the end.
    return count == 0 || currentPageIndex_ >= count - 1;
}

int TutorialManager::GetPriority(TutorialID id) const {
    const TutorialStep* step = GetStep(id);
    return step == nullptr ? 0 : step->priority;
}

// ----------------------------------------------------------------------------------------- review

void TutorialManager::EnqueueAllCompletedForReview() {
    // Collected first and queued afterwards, because Enqueue may mark completions and so change
    // the list being walked.
    std::vector<TutorialID> review;
    for (TutorialID id : Data().CompletedList()) {
        if (id == TutorialID::None || id == current_ || GetStep(id) == nullptr) continue;
        if (std::find(queued_.begin(), queued_.end(), id) != queued_.end()) continue;
        review.push_back(id);
    }
    // Sorted here although the queue sorts too: with nothing shown, the first id enqueued becomes
    // current at once and is not displaced by a later one of higher priority.
    SortByPriority(review);
    for (TutorialID id : review) Enqueue(id, true);
    if (current_ == TutorialID::None) return;  // nothing to review
    // Follows the loop because Enqueue, outside a review, sets the card to resume on hiding. A
    // tutorial that was already open becomes part of the review.
    SetReviewTutorialMode();
    UpdateUI();
}

void TutorialManager::SetNormalTutorialMode() {
    reviewing_ = false;
    SetResumeGameOnHide(true);
}

void TutorialManager::SetReviewTutorialMode() {
    reviewing_ = true;
    SetResumeGameOnHide(false);
}

void TutorialManager::EndReviewWhenDone() {
    // The last reviewed card has hidden without resuming; later tutorials resume the game again.
    if (reviewing_ && current_ == TutorialID::None) SetNormalTutorialMode();
}

void TutorialManager::SetResumeGameOnHide(bool resume) {
    if (uiController != nullptr) uiController->SetResumeGameOnHide(resume);
}

void TutorialManager::UpdateReviewButtonState() {
    // The button can be pressed only once at least one tutorial is completed.
    if (reviewButton != nullptr) reviewButton->SetInteractable(!Data().CompletedList().empty());
}

}  // namespace game
