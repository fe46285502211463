/*
 * Drives the game manager through starting, ending and closing a day, and checks the calendar, the
 * save, the log and the calls recorded by the fakes. A start runs over several frames and clears
 * the day's totals, so tests set totals only once the day is under way. EndDay then leads to a
 * close that either happens at once or waits for a customer at the counter. The later tests hold
 * up the start itself with a running, refused or killed screen change, or with an unseen comic.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "DayFixture.h"

namespace game {
namespace {

using engine::LogLevel;

class DayCloseTest : public testing::DayFixture {
protected:
    // Plays the day that the city stands at, with that day result, to its close.
    void PlayAndClose(int generated, float satisfaction) {
        // Passing false keeps the calendar where PlaceCity put it, so the day under test is the
        // one that gets played.
        game->StartNewDay(false);
        headless.Step(40);  // night fades back to day first
        // These must come after the start has run: it resets the totals, and values set earlier
        // would be lost before the close reads them.
        game->Totals().customersGenerated = generated;
        game->Totals().dailySatisfaction = satisfaction;
        game->EndDay();
        headless.Step();
    }
    bool StoryFinished(Location city) {
        const auto& done = Data().storyFinishedLocations;
        // Comparing with exactly one also rejects a city that was recorded twice, which a plain
        // search would let through.
        return std::count(done.begin(), done.end(), city) == 1;
    }
};

struct StarCase {
    int generated;
    float satisfaction;
    int stars;
};

TEST_F(DayCloseTest, StarsFollowTheShareOfSatisfaction) {
    // The share is satisfaction divided by customers generated: 3.0 / 4 = 0.75 gives three stars,
    // 2.0 / 4 = 0.5 two, 1.0 / 4 = 0.25 one. The 1.99 and 0.99 rows sit just under the two-star
    // and one-star limits. A count of zero or below has no meaningful share and must give zero
    // stars.
    const StarCase cases[] = {{4, 3.0f, 3},  {4, 2.0f, 2}, {4, 1.99f, 1}, {4, 1.0f, 1},
                              {4, 0.99f, 0}, {0, 0.0f, 0}, {-1, 2.0f, 0}};
    for (const StarCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.generated) + " customers, satisfaction " +
                     std::to_string(c.satisfaction));
        game->Totals().customersGenerated = c.generated;
        game->Totals().dailySatisfaction = c.satisfaction;
        EXPECT_EQ(game->GetStarCount(), c.stars);
        // A day fails exactly when it earns no star; one star is already enough to pass.
        EXPECT_EQ(game->IsFailedDay(), c.stars == 0);
    }
}

struct RetryCase {
    Location city;
    int day;
    bool fails;
    // The day stored once the close is done. A failed day steps the calendar back by one, so the
    // next advancing start lands on it again: Erbil day 5 closes as 4 and plays as 5. The step
    // never goes below day 1.
    int dayAfterClose;
    int nextDayPlayed;  // after the calendar's day start
    // Expected only where day 15 was passed: the failed Baghdad day 15 goes back to 14 and leaves
    // the story open.
    bool storyFinished;
};

TEST_F(DayCloseTest, FailedDaysAreRetriedAndDayFifteenFinishesTheStory) {
    const RetryCase cases[] = {
        {Location::Erbil, 5, true, 4, 5, false},    {Location::Erbil, 1, true, 1, 2, false},
        {Location::Erbil, 5, false, 5, 6, false},   {Location::Baghdad, 3, true, 2, 3, false},
        {Location::Baghdad, 2, true, 1, 1, false},  {Location::Baghdad, 1, true, 1, 1, false},
        {Location::Erbil, 15, false, 15, 15, true}, {Location::Baghdad, 15, true, 14, 15, false},
    };
    headless.Step();
    for (const RetryCase& c : cases) {
        SCOPED_TRACE(engine::Fmt::Enum(c.city) + " day " + std::to_string(c.day) +
                     (c.fails ? " failed" : ""));
        // The cases share one save and one log. Without the clearing, a "Day failed" line from an
        // earlier case would still be found when a passing case checks that there is none.
        Data().storyFinishedLocations.clear();
        PlaceCity(c.city, c.day);
        headless.log().Clear();
        // With four customers, 0.5 is a share of 0.125 and gives no star, while 3.0 is a share of
        // 0.75 and gives three.
        PlayAndClose(4, c.fails ? 0.5f : 3.0f);

        EXPECT_TRUE(headless.log().Contains(
            LogLevel::Info, engine::Format("Open EndOfDay, Star Count: {0}", c.fails ? 0 : 3)));
        EXPECT_EQ(headless.log().Contains(LogLevel::Info, "Day failed with Start count: 0"), c.fails);
        EXPECT_EQ(Clock().day, c.dayAfterClose);
        // A failed day also puts the time back to the morning; for a passed day the time is left
        // unchecked.
        if (c.fails) {
            EXPECT_EQ(Clock().time, GameTime(7, 30));
        }
        EXPECT_EQ(StoryFinished(c.city), c.storyFinished);

        // Here the start may advance the calendar, unlike the one in PlayAndClose, so this shows
        // which day the player really gets next. Day 15 is the last one: after a pass it stays at
        // 15.
        game->StartNewDay();
        EXPECT_EQ(Clock().day, c.nextDayPlayed);
        headless.Step(40);
        game->EndDay();  // close the replay so the next case can start
        headless.Step();
    }
}

TEST_F(DayCloseTest, CloseWritesTheSaveAndOpensThePanelOnce) {
    RunDay();
    game->Totals().customersGenerated = 2;
    game->Totals().dailySatisfaction = 2;
    game->EndDay();
    // EndDay and both direct calls ask for the same close without a frame between them, and only
    // one may take effect.
    game->OpenEndOfDay();  // a customer leaving in the same frame
    game->OpenEndOfDay();
    headless.Step(3);
    game->EndDay();  // the cheat panel after the close
    headless.Step(3);
    EXPECT_EQ(fakes.endOfDay.opens, 1);
    // SetUp gives each test an empty data folder and this test never saves by itself, so the file
    // must come from the run of the day.
    EXPECT_TRUE(std::filesystem::exists(DataManager::SaveFilePath()));
    int closes = 0;
    for (const std::string& text : headless.log().Texts(LogLevel::Info)) {
        // Searching backwards from position 0 can match only at the start of the text, so this is
        // a prefix test. The star count that follows in the line doesn't matter.
        if (text.rfind("Open EndOfDay", 0) == 0) ++closes;
    }
    EXPECT_EQ(closes, 1);
}

TEST_F(DayCloseTest, CustomerAtTheCounterDefersTheCloseToItsDeparture) {
    RunDay();
    // The fake hands this flag straight to the day through HasCustomersAtCounter, so the test
    // decides when the counter is empty.
    fakes.customers.customerAtCounter = true;
    game->EndDay();
    headless.Step(10);
    EXPECT_EQ(fakes.endOfDay.opens, 0);
    fakes.customers.customerAtCounter = false;
    // The panel opens inside this call; no further frame is stepped before the check.
    game->OpenEndOfDay();  // the departing customer's hand-back
    EXPECT_EQ(fakes.endOfDay.opens, 1);
}

TEST_F(DayCloseTest, SecondDayStartIsIgnoredWhileStartingOrRunning) {
    headless.Step();
    game->StartNewDay(true);
    game->StartNewDay(true);  // while starting
    headless.Step(3);
    game->StartNewDay(true);  // while running
    // One queue built and one day advanced for three calls: the two extra starts must neither
    // rebuild the orders nor move the calendar.
    EXPECT_EQ(fakes.orders.builds, 1);
    EXPECT_EQ(Clock().day, 2);
    int ignored = 0;
    for (const std::string& text : headless.log().Texts(LogLevel::Info)) {
        if (text.rfind("StartNewDay ignored", 0) == 0) ++ignored;
    }
    EXPECT_EQ(ignored, 2);
}

// A day whose close never came (its last customer left without handing it back) must not lock the game:
// the next start closes it, then starts.
TEST_F(DayCloseTest, NextStartClosesAnEndedDayThatWasNeverClosed) {
    RunDay();
    fakes.customers.customerAtCounter = true;
    game->EndDay();
    fakes.customers.customerAtCounter = false;  // gone, but nobody called the close
    headless.Step(5);
    // Confirms that clearing the flag alone doesn't close the day. Otherwise the open counted
    // below could not be credited to the next start.
    ASSERT_EQ(fakes.endOfDay.opens, 0);

    game->StartNewDay(true);
    EXPECT_EQ(fakes.endOfDay.opens, 1);
    // The test sets no totals, so the late close reports zero stars.
    EXPECT_TRUE(headless.log().ContainsPart(LogLevel::Info, "Open EndOfDay, Star Count: 0"));
    headless.Step(40);  // night fades back to day first
    EXPECT_TRUE(game->IsDayActive());
    // One build from RunDay and one from the new start, which must carry on after it has closed
    // the old day.
    EXPECT_EQ(fakes.orders.builds, 2);
    EXPECT_TRUE(game->isTimeProgressing());
}

// The day start asks for the customer screen while another change still runs: it waits for that change,
// then opens the customer screen; the clock never runs behind another screen.
TEST_F(DayCloseTest, DayStartDuringAScreenChangeWaitsForItThenOpensTheCustomerScreen) {
    engine::Object* badge = engine::Object::Create("MenuBadge", canvas);
    auto* element = badge->AddComponent<UIElement>();
    element->Reset();
    // Visible on the main menu only, so leaving that menu gives the screen change something to
    // animate and keeps it running over several frames.
    element->visibleInScreen = {ScreenID::MainMenu};
    element->state = UIElementState::Visible;
    ui->uIElements = {element};  // it slides out as the new-day screen opens
    headless.Step();
    ui->OpenScreen(ScreenID::NewDay);
    headless.Step();
    // Without a running change the rest of the test would not exercise the waiting at all.
    ASSERT_TRUE(ui->transitionSequence.IsActive());
    game->StartNewDay(false);
    game->StartNewDay(false);  // a second tap while waiting
    EXPECT_EQ(ui->currentScreenId, ScreenID::NewDay);
    EXPECT_FALSE(game->isTimeProgressing());
    // The limit of 120 frames ends the loop with failed checks below, instead of hanging, if the
    // clock never starts.
    for (int frame = 0; frame < 120 && !game->isTimeProgressing(); ++frame) {
        headless.Step();
        if (game->isTimeProgressing()) break;
        // While the clock stands still, either the new-day screen is showing or a change is under
        // way.
        EXPECT_TRUE(ui->currentScreenId == ScreenID::NewDay || ui->transitionSequence.IsActive());
    }
    EXPECT_EQ(ui->currentScreenId, ScreenID::Customer);
    EXPECT_TRUE(game->isTimeProgressing());
    EXPECT_EQ(fakes.orders.builds, 1);
}

TEST_F(DayCloseTest, DayStartPlaysAtOnceWhenTheScreenChangeIsRefused) {
    headless.Step();
    // Written directly, without a transition, so the start gets no screen change to wait for and
    // has to go on without one.
    ui->currentScreenId = ScreenID::Customer;  // OpenScreen refuses: already there
    game->StartNewDay(false);
    EXPECT_FALSE(ui->transitionSequence.IsActive());
    headless.Step(2);
    EXPECT_EQ(fakes.orders.builds, 1);
    EXPECT_TRUE(game->isPlaying());
    EXPECT_TRUE(game->isTimeProgressing());
    // An assertion, since reading the first element of an empty queue would be undefined
    // behaviour.
    ASSERT_EQ(fakes.tutorials.queued.size(), 1u);
    EXPECT_EQ(fakes.tutorials.queued[0], TutorialID::ExplainCustomerCardsAndTakingOrders);
}

TEST_F(DayCloseTest, DayStartWaitsForTheCustomerScreenToOpen) {
    engine::Object* badge = engine::Object::Create("MenuBadge", canvas);
    auto* element = badge->AddComponent<UIElement>();
    element->Reset();
    element->visibleInScreen = {ScreenID::MainMenu};
    element->state = UIElementState::Visible;
    element->invisibleAnchorPositionOffset = {0, 300};
    ui->uIElements = {element};  // it slides out as the customer screen opens
    headless.Step();
    game->StartNewDay(false);
    headless.Step();
    EXPECT_TRUE(ui->transitionSequence.IsActive());
    // The order queue is built only after the slide, so an unchanged count proves the start is
    // still waiting.
    EXPECT_EQ(fakes.orders.builds, 0);
    headless.Step(6);
    EXPECT_EQ(fakes.orders.builds, 1);
}

TEST_F(DayCloseTest, DayStartWaitsForTheScreenChangeEvenWhenItIsKilled) {
    headless.Step();
    game->StartNewDay(false);
    ASSERT_TRUE(ui->transitionSequence.IsActive());
    // Killing the change must neither run the rest of the start on the spot nor leave it waiting
    // for good: no build right away, one build within three frames.
    ui->transitionSequence.Kill();
    EXPECT_EQ(fakes.orders.builds, 0);
    headless.Step(3);
    EXPECT_EQ(fakes.orders.builds, 1);
}

TEST_F(DayCloseTest, UnseenIntroComicRunsBeforeTheDayStart) {
    // The fixture marks this page as seen; forgetting it brings the comic back. The fake finishes
    // a page as soon as it opens, so the start can go on within the same three frames.
    Data().comicData.seenComicPages.clear();
    headless.Step();
    game->StartNewDay(false);
    headless.Step(3);
    EXPECT_EQ(fakes.comic.opened, std::vector<ComicPage>{ComicPage::IntroductionToGameErbilCity});
    EXPECT_EQ(fakes.orders.builds, 1);
}

TEST_F(DayCloseTest, ResetDayClearsTheTotals) {
    RunDay();
    // Filled in after RunDay, so that the second start is what clears them.
    game->Totals().sales = 40;
    game->Totals().tips = 4;
    game->Totals().supplyCost = 3;
    game->Totals().customersServed = 2;
    game->Totals().isSweetServedToday = true;
    game->EndDay();
    headless.Step();
    game->StartNewDay(true);
    headless.Step(3);
    EXPECT_EQ(game->Totals().sales, 0.0f);
    EXPECT_EQ(game->Totals().tips, 0.0f);
    EXPECT_EQ(game->Totals().supplyCost, 0.0f);
    EXPECT_EQ(game->Totals().customersServed, 0);
    EXPECT_FALSE(game->Totals().isSweetServedToday);
    // Counts over the whole test, which starts two days: RunDay's and the one above.
    EXPECT_EQ(fakes.customers.crowdClears, 2);
}

}  // namespace
}  // namespace game
