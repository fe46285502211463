// The tutorial queue: priority order with ties by id, the tutorial shown never displaced, once-only
// tutorials, pages, completion into the save record, the review of completed tutorials and the mode in
// which hiding the card resumes the game.
#include <gtest/gtest.h>

#include <vector>

#include "DayFixture.h"
#include "game/day/ITutorialCard.h"
#include "game/day/TutorialManager.h"

namespace game {
namespace {

using T = TutorialID;

// Records how the queue drives the card: each hide with whether it would resume the game.
struct FakeCard : ITutorialCard {
    void Show() override { ++shows; }
    void Hide() override { hidesResuming.push_back(resume); }
    void RefreshFromManager() override { ++refreshes; }
    void SetResumeGameOnHide(bool value) override { resume = value; }
    int shows = 0;
    int refreshes = 0;
    bool resume = true;
    std::vector<bool> hidesResuming;
};

TutorialStep Step(T id, int priority, int pages = 1) {
    TutorialStep step;
    step.id = id;
    step.title = "Tutorials/Title";
    step.priority = priority;
    step.pages.resize(static_cast<size_t>(pages));
    return step;
}

class TutorialQueueTest : public testing::DayFixture {
protected:
    void SetUp() override {
        DayFixture::SetUp();
        queue = TutorialManager::Instance();
        queue->uiController = &card;
        // The milk tutorial outranks the others; the tea tutorial has three pages.
        queue->steps = {Step(T::ExplainCustomerCardsAndTakingOrders, 0),
                        Step(T::ExplainPreparingTeaThenServing, 0, 3), Step(T::ExplainPreparingMilk, 5),
                        Step(T::ExplainWashing, 0)};
        headless.Step();
    }

    // Completes the shown tutorials one by one and returns them in the order shown.
    std::vector<T> CompleteAll() {
        std::vector<T> shown;
        while (queue->Current() != T::None) {
            shown.push_back(queue->Current());
            queue->CompleteCurrentTutorial();
        }
        return shown;
    }

    FakeCard card;
    TutorialManager* queue = nullptr;
};

TEST_F(TutorialQueueTest, ShowsByPriorityThenIdNeverDisplacingTheOneShownAndOnlyOnce) {
    EXPECT_TRUE(queue->Enqueue(T::ExplainPreparingTeaThenServing, false));
    EXPECT_TRUE(queue->isTutorialOpen);
    EXPECT_EQ(card.shows, 1);
    EXPECT_TRUE(queue->NextPage());
    EXPECT_FALSE(queue->Enqueue(T::ExplainPreparingTeaThenServing, false));  // shown already
    const int shows = card.shows;

    EXPECT_TRUE(queue->Enqueue(T::ExplainWashing, false));
    EXPECT_TRUE(queue->Enqueue(T::ExplainCustomerCardsAndTakingOrders, false));
    EXPECT_FALSE(queue->Enqueue(T::ExplainWashing, false));  // queued already
    EXPECT_TRUE(queue->Enqueue(T::ExplainPreparingMilk, false));
    EXPECT_FALSE(queue->Enqueue(T::None, false));
    // The higher priority waits behind the one shown, which keeps its page; equal ones go by id.
    EXPECT_EQ(queue->Queued(), (std::vector<T>{T::ExplainPreparingTeaThenServing, T::ExplainPreparingMilk,
                                               T::ExplainCustomerCardsAndTakingOrders, T::ExplainWashing}));
    EXPECT_EQ(queue->CurrentPageIndex(), 1);
    EXPECT_EQ(card.shows, shows);  // the card was already up

    EXPECT_EQ(CompleteAll(), (std::vector<T>{T::ExplainPreparingTeaThenServing, T::ExplainPreparingMilk,
                                             T::ExplainCustomerCardsAndTakingOrders, T::ExplainWashing}));
    EXPECT_FALSE(queue->isTutorialOpen);
    EXPECT_EQ(card.hidesResuming, std::vector<bool>{true});
    EXPECT_EQ(Data().tutorialData.completed,
              (std::vector<T>{T::ExplainPreparingTeaThenServing, T::ExplainPreparingMilk,
                              T::ExplainCustomerCardsAndTakingOrders, T::ExplainWashing}));
    // One-shot: completed ones are not shown again.
    EXPECT_FALSE(queue->Enqueue(T::ExplainCustomerCardsAndTakingOrders, false));
    EXPECT_EQ(queue->Current(), T::None);
}

TEST_F(TutorialQueueTest, PagesAdvanceToTheLastAndAMissingStepIsIgnored) {
    queue->Enqueue(T::ExplainPreparingTeaThenServing, false);
    EXPECT_EQ(queue->GetCurrentPageCount(), 3);
    EXPECT_EQ(queue->GetCurrentPage(), &queue->GetStep(T::ExplainPreparingTeaThenServing)->pages[0]);
    EXPECT_TRUE(queue->NextPage());
    EXPECT_TRUE(queue->NextPage());
    EXPECT_TRUE(queue->IsAtLastPage());
    EXPECT_FALSE(queue->NextPage());
    EXPECT_EQ(queue->GetCurrentPage(), &queue->GetStep(T::ExplainPreparingTeaThenServing)->pages[2]);

    queue->steps.pop_back();  // no washing step
    EXPECT_FALSE(queue->Enqueue(T::ExplainWashing, false));
    EXPECT_EQ(queue->GetPriority(T::ExplainWashing), 0);
}

TEST_F(TutorialQueueTest, ReviewShowsTheCompletedByPriorityAndLeavesTheGamePausedOnlyUntilItEnds) {
    queue->Enqueue(T::ExplainWashing, false);
    queue->Enqueue(T::ExplainCustomerCardsAndTakingOrders, false);
    CompleteAll();
    card.hidesResuming.clear();

    queue->EnqueueAllCompletedForReview();
    EXPECT_FALSE(card.resume);
    EXPECT_EQ(CompleteAll(), (std::vector<T>{T::ExplainCustomerCardsAndTakingOrders, T::ExplainWashing}));
    // Closing the last reviewed card leaves the game paused ...
    EXPECT_EQ(card.hidesResuming, std::vector<bool>{false});
    // ... and the next tutorial's card resumes it again when it closes.
    EXPECT_TRUE(card.resume);
    queue->Enqueue(T::ExplainPreparingMilk, false);
    queue->CompleteCurrentTutorial();
    EXPECT_EQ(card.hidesResuming, (std::vector<bool>{false, true}));
}

struct QuitCase {
    const char* name;
    bool markCompletedOnEnqueue;
    bool shownAfterRelaunch;
};

class TutorialQuitTest : public TutorialQueueTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(TutorialQuitTest, AQueuedTutorialCountsAsCompletedAtEnqueueOnlyWhenSoAuthored) {
    const QuitCase& c = GetParam();
    queue->markCompletedOnEnqueue = c.markCompletedOnEnqueue;
    queue->Enqueue(T::ExplainPreparingMilk, false);
    queue->Enqueue(T::ExplainWashing, false);  // waits behind the milk
    DataManager::Save();
    DataManager::Load();  // the application quits and starts again
    queue->ClearQueue(true);
    EXPECT_EQ(queue->Enqueue(T::ExplainWashing, false), c.shownAfterRelaunch);
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialQuitTest,
                         ::testing::Values(QuitCase{"MarkedAtEnqueue", true, false},
                                           QuitCase{"MarkedWhenShown", false, true}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return info.param.name; });

}  // namespace
}  // namespace game
