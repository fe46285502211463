// Customers over a day: the first one starts the clock, patience drains to a walk-out, the spawn loop
// fills the free slots at its pace, the day closes exactly once with the last departure after 20:00, and
// the faults around them: a pooled customer reused clean, no customer without an order or a look, a day
// whose first customer cannot come still closing, and the loop's first check waiting a frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "game/customers/CounterFixture.h"

namespace game::testing {
namespace {

class CustomerFlowTest : public CounterFixture {
public:
    // Serves the first customer a wrong drink, so it leaves and the spawn loop begins.
    void SendFirstAway() {
        First().MarkCustomerAsServed();
        First().ServeOrder(PreparationSteps(Container::Zimbrel), Container::Zimbrel);
    }
};

TEST_F(CustomerFlowTest, FirstCustomerStartsTheClock) {
    headless.Step();
    game->StartNewDay(false);
    // The day start's sequence brings the first customer once the customer screen is open.
    for (int frame = 0; frame < 120 && manager->customerDataQueue.empty(); ++frame) {
        EXPECT_FALSE(game->isTimeProgressing());
        headless.Step();
    }
    ASSERT_EQ(manager->customerDataQueue.size(), 1u);
    EXPECT_TRUE(game->isTimeProgressing());
    EXPECT_EQ(game->Totals().customersGenerated, 1);
    Seconds(1);
    EXPECT_EQ(Clock().time, GameTime(7, 38));  // Erbil's day 1: 8.33 game minutes a second
}

TEST_F(CustomerFlowTest, FirstCustomerIsTheRivalOnAStoryDayElseACityLook) {
    struct Case {
        bool storyDay;
        bool storyFinished;
        const char* expected;  // a key, or "erbil" for either Erbil preset
    } cases[] = {{true, false, "rival"}, {true, true, "erbil"}, {false, false, "erbil"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        dialogues.dialogueCollections.clear();
        if (c.storyDay) dialogues.dialogueCollections.push_back({Location::Erbil, 1, {"Story/Line"}});
        Data().storyFinishedLocations.clear();
        if (c.storyFinished) Data().storyFinishedLocations.push_back(Location::Erbil);
        game->Totals().customersGenerated = 0;
        const std::optional<CustomerAppearance> look = manager->ResolveNewCustomerAppearance();
        ASSERT_TRUE(look);
        const std::string key = look->characterPreset->key;
        EXPECT_EQ(key.substr(0, std::string(c.expected).size()), c.expected);
    }
}

TEST_F(CustomerFlowTest, PatienceDrainsToAWalkOutAndPausesHoldIt) {
    StartDayWithFirstCustomer();
    CustomerController& customer = First();
    customer.patienceLevel = PatienceLevel::Low;  // 0.02 a second: 50 s
    Seconds(20);
    game->PauseGame();
    Seconds(30);  // paused: no drain
    game->PlayGame();
    game->SetDecreasingSatisfactionPaused(true);  // a serve of someone else in progress
    Seconds(5);
    game->SetDecreasingSatisfactionPaused(false);
    Seconds(29);
    EXPECT_FALSE(customer.isLeaving);
    EXPECT_EQ(customer.face(), CustomerController::Face::Sad);
    Seconds(1.5f);
    EXPECT_TRUE(customer.isLeaving);
    EXPECT_EQ(customer.face(), CustomerController::Face::Angry);
    EXPECT_FALSE(customer.CanBeServed());
    Seconds(0.6f);
    EXPECT_EQ(game->Totals().customersLeft, 1);
    Seconds(2);
    EXPECT_GE(game->Totals().customersGenerated, 2);  // its departure started the loop
}

TEST_F(CustomerFlowTest, SpawnLoopFillsFreeSlotsAtItsPace) {
    StartDayWithFirstCustomer();
    Seconds(5);
    EXPECT_EQ(game->Totals().customersGenerated, 1);  // nobody else before the first has left
    SendFirstAway();
    std::vector<float> arrivals;
    size_t most = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        const int before = game->Totals().customersGenerated;
        headless.Step();
        if (game->Totals().customersGenerated > before) arrivals.push_back(engine::Time::time());
        most = std::max(most, manager->customerDataQueue.size());
    }
    EXPECT_EQ(most, 3u);
    ASSERT_EQ(arrivals.size(), 3u);  // the first's slot came free, then two more
    for (size_t i = 1; i < arrivals.size(); ++i) {
        EXPECT_GE(arrivals[i] - arrivals[i - 1], 0.3f - 0.001f);
        EXPECT_LE(arrivals[i] - arrivals[i - 1], 1.0f + 0.02f);
    }
}

TEST_F(CustomerFlowTest, DayClosesOnceWhenTheLastCustomerLeavesAfterTheClockStops) {
    StartDayWithFirstCustomer();
    SendFirstAway();
    Seconds(5);
    ASSERT_EQ(manager->customerDataQueue.size(), 3u);
    // One leaving while the clock runs closes nothing.
    manager->customerDataQueue.front()->LeaveWithoutBeingServed();
    Seconds(2);
    EXPECT_EQ(fakes.endOfDay.opens, 0);
    game->SetDayGameTime(1, 19, 59);
    Seconds(1);
    ASSERT_FALSE(game->isTimeProgressing());  // 20:00: the clock stopped, the counter still busy
    EXPECT_FALSE(manager->generateCustomers);
    const size_t waiting = manager->customerDataQueue.size();
    ASSERT_GE(waiting, 2u);
    while (manager->customerDataQueue.size() > 1) {
        manager->customerDataQueue.front()->LeaveWithoutBeingServed();
        Seconds(2);
        EXPECT_EQ(fakes.endOfDay.opens, 0);
    }
    manager->customerDataQueue.front()->MarkCustomerAsServed();
    manager->customerDataQueue.front()->ServeOrder(Tea(), Container::Zimbrel);
    Seconds(5);
    EXPECT_FALSE(manager->HasCustomersAtCounter());
    EXPECT_EQ(fakes.endOfDay.opens, 1);
    Seconds(5);
    EXPECT_EQ(fakes.endOfDay.opens, 1);
}

TEST_F(CustomerFlowTest, AFirstCustomerThatCannotComeStillClosesTheDay) {
    struct Case {
        const char* what;
        bool orderable;
        bool looks;
    } cases[] = {{"no order", false, true}, {"no look", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        orderable = c.orderable ? std::vector<const DrinkRecipeScriptableObject*>{judging.tea}
                                : std::vector<const DrinkRecipeScriptableObject*>{};
        database.characterPresets.clear();
        if (c.looks) database.characterPresets.push_back(&presets[0]);
        const int opens = fakes.endOfDay.opens;
        if (opens == 0) {
            RunDay();
        } else {
            game->StartNewDay(false);
            headless.Step(3);
        }
        Seconds(0.5f);
        EXPECT_FALSE(manager->HasCustomersAtCounter());
        EXPECT_EQ(game->Totals().customersGenerated, 0);
        EXPECT_EQ(fakes.endOfDay.opens, opens + 1);  // a failed day, closed as an empty counter's is
    }
}

TEST_F(CustomerFlowTest, NoOrderLeftMeansNoCustomer) {
    StartDayWithFirstCustomer();
    orderable.clear();  // nothing left to order: the on-demand batch finds nothing either
    while (planner->HasOrders()) planner->DequeueNextOrder();
    EXPECT_EQ(manager->CreateCustomerInSlot(LookOf("adult")), nullptr);
    EXPECT_EQ(manager->customerDataQueue.size(), 1u);
    EXPECT_EQ(game->Totals().customersGenerated, 1);
}

TEST_F(CustomerFlowTest, APooledCustomerComesBackClean) {
    StartDayWithFirstCustomer();
    CustomerController& old = First();
    old.patienceMeter = 0.2f;  // draining, sad, its card's icon trembling
    for (int frame = 0; frame < 10 && !old.shakeOrderCardTween.IsActive(); ++frame) headless.Step();
    ASSERT_TRUE(old.shakeOrderCardTween.IsActive());
    ASSERT_TRUE(old.decreaseSatisfaction);
    manager->CleanCustomer(old);  // handed back mid-life
    CustomerController* reused = manager->CreateCustomerInSlot(LookOf("elder"));
    ASSERT_EQ(reused, &old);  // the pool's only idle customer
    EXPECT_FALSE(reused->decreaseSatisfaction);
    EXPECT_FALSE(reused->shakeOrderCardTween.IsActive());
    EXPECT_FALSE(reused->characterIdleSequence.IsActive());
    EXPECT_EQ(reused->patienceMeter, 1.0f);
    Seconds(0.3f);  // arriving: nothing drains yet
    EXPECT_EQ(reused->patienceMeter, 1.0f);
    EXPECT_EQ(reused->face(), CustomerController::Face::Normal);
    Seconds(0.3f);
    EXPECT_TRUE(reused->decreaseSatisfaction);
    EXPECT_TRUE(reused->characterIdleSequence.IsActive());
}

TEST_F(CustomerFlowTest, ACupDroppedOnAnOrderCardReachesTheCustomerOfThatCardSlot) {
    StartDayWithFirstCustomer();
    CustomerController* second = manager->CreateCustomerInSlot(LookOf("elder"));
    CustomerController* third = manager->CreateCustomerInSlot(LookOf("tourist"));
    ASSERT_NE(third, nullptr);
    manager->CleanCustomer(First());  // slot 0 is free again, and the next one is last in the queue
    CustomerController* newcomer = manager->CreateCustomerInSlot(LookOf("adult"));
    ASSERT_NE(newcomer, nullptr);
    ASSERT_EQ(newcomer->gameObject().parent(), manager->customerSlotRectTransforms[0]);
    for (CustomerController* customer : {newcomer, second, third}) {
        // The drop lands on an icon of the card, which is no child of its customer.
        engine::Object& card = customer->orderCardBubble->gameObject();
        engine::Object* icon = &customer->orderCardBubble->icons.orderTypeImage->gameObject();
        EXPECT_EQ(manager->FindOrderCard(icon), &card);
        EXPECT_EQ(manager->FindCustomer(icon, &card), customer) << customer->gameObject().name();
    }
    EXPECT_EQ(manager->FindCustomer(&second->gameObject(), nullptr), second) << "a drop on the customer";
    EXPECT_EQ(manager->FindCustomer(manager->orderCardSlotRectTransforms[0], nullptr), nullptr);
}

TEST_F(CustomerFlowTest, TheLoopsFirstCheckWaitsForTheNextFrame) {
    StartDayWithFirstCustomer();
    game->Totals().customersLeft = 1;  // as if someone had gone
    manager->AllowGeneratingCustomers();
    EXPECT_EQ(game->Totals().customersGenerated, 1);
    headless.Step();
    EXPECT_EQ(game->Totals().customersGenerated, 2);
    manager->AllowGeneratingCustomers();  // a second call while a check is pending changes nothing
    headless.Step();
    EXPECT_EQ(game->Totals().customersGenerated, 2);
}

TEST_F(CustomerFlowTest, TooFewGeneralLooksFallBackToTheCityThenAnyone) {
    struct Case {
        Location city;
        std::vector<std::string> keys;  // acceptable looks
    } cases[] = {{Location::Erbil, {"erbil_a", "erbil_b"}}, {Location::China, {"erbil_a", "erbil_b"}}};
    database.characterPresets = {&presets[4], &presets[5]};  // Erbil's only: no general look at all
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Fmt::Enum(c.city));
        Data().location = c.city;
        game->Totals().customersGenerated = 3;  // not a city turn
        for (int i = 0; i < 4; ++i) {
            const std::optional<CustomerAppearance> look = manager->ResolveNewCustomerAppearance();
            ASSERT_TRUE(look);
            EXPECT_NE(std::find(c.keys.begin(), c.keys.end(), look->characterPreset->key), c.keys.end());
        }
    }
    int warnings = 0;
    for (const std::string& w : headless.log().Texts(engine::LogLevel::Warning)) {
        warnings += w.find("no free general customer preset") != std::string::npos;
    }
    EXPECT_EQ(warnings, 1);
}

TEST_F(CustomerFlowTest, GeneralLooksDoNotRepeatUntilAllHaveCome) {
    game->Totals().customersGenerated = 1;
    std::vector<std::string> keys;
    for (int i = 0; i < 4; ++i) keys.push_back(manager->ResolveNewCustomerAppearance()->characterPreset->key);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"adult", "elder", "tourist", "vip"}));
}

}  // namespace
}  // namespace game::testing
