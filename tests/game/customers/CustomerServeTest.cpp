// One customer's serve: the quality bands with the payment matrix, what a served customer pays, and the
// marks its bubble plays for a perfect, a wrong-ingredient, an overheated and an underfilled drink.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/UtcClock.h"
#include "game/customers/CounterFixture.h"
#include "game/day/CalendarManager.h"
#include "game/foundation/save/Statistics.h"

namespace game::testing {
namespace {

using Q = CustomerController::OrderQuality;
using R = CustomerController::Reaction;
using Face = CustomerController::Face;

TEST(CustomerRules, BandAndPatienceGiveFractionTipAndMood) {
    struct Case {
        float score;
        float meter;
        Q band;
        float fraction;
        bool tip;
        R reaction;
    } cases[] = {
        {1.0f, 0.75f, Q::Perfect, 1.0f, true, R::Delighted},
        {1.0f, 0.7499f, Q::Perfect, 0.75f, false, R::Pleased},
        {0.99f, 0.9f, Q::SomeMistakes, 1.0f, false, R::Pleased},
        {0.75f, 0.5f, Q::SomeMistakes, 0.5f, false, R::Pleased},
        {0.7499f, 0.8f, Q::ManyMistakes, 0.75f, false, R::Content},
        {0.01f, 0.1f, Q::ManyMistakes, 0.25f, false, R::Content},
        {0.0f, 1.0f, Q::CompletelyWrong, 0.0f, false, R::Angry},
        {-0.3f, 0.2f, Q::CompletelyWrong, 0.0f, false, R::Angry},
        {1.01f, 1.0f, Q::CompletelyWrong, 0.0f, false, R::Angry},
        {std::numeric_limits<float>::quiet_NaN(), 1.0f, Q::CompletelyWrong, 0.0f, false, R::Angry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + " at " + std::to_string(c.meter));
        const Q band = CustomerController::GetOrderQuality(c.score);
        EXPECT_EQ(band, c.band);
        const CustomerController::ServeOutcome outcome = CustomerController::RateServe(band, c.meter);
        EXPECT_EQ(outcome.fraction, c.fraction);
        EXPECT_EQ(outcome.tip, c.tip);
        EXPECT_EQ(outcome.reaction, c.reaction);
    }
}

class CustomerServeTest : public CounterFixture {};

TEST_F(CustomerServeTest, ServedCustomerPaysTipsAndShowsItsMood) {
    struct Case {
        const char* look;
        bool doubleCash;
        float meter;
        PreparationSteps cup;
        float sales, tips;  // day totals: what the cash call got as amount and tip
        Face face;
        float tipBoost = 0;  // a claimed daily reward's
    } cases[] = {
        {"vip", true, 0.8f, Tea(), 40, 8, Face::Happy},              // a VIP doubles a perfect, patient serve
        {"vip", true, 0.8f, Tea(0.75f, 0.95f), 20, 0, Face::Happy},  // too full: some mistakes
        {"adult", false, 0.8f, Tea(), 10, 2, Face::Happy},
        {"adult", false, 0.8f, Tea(), 10, 3, Face::Happy, 0.5f},
        {"adult", false, 0.5f, Tea(), 7.5f, 0, Face::Happy},
        {"adult", false, 0.9f, Tea(0.75f, 0.75f, true), 0, 0, Face::Angry},  // goo: refuses to pay
    };
    StartDayWithFirstCustomer();
    // Today's calendar event makes the double-cash day.
    CalendarConfigurationScriptableObject season;
    season.location = DataManager::GameData()->location;
    season.events.emplace_back();
    season.events.back().day = static_cast<int>(DataManager::GameData()->GetDayGameTime().day);
    season.events.back().eventType = GameEventType::Cash;
    CalendarDatabaseScriptableObject doubleCashToday;
    doubleCashToday.configurations = {&season};
    for (Case& c : cases) {
        SCOPED_TRACE(std::string(c.look) + " at " + std::to_string(c.meter));
        CalendarManager::Instance()->calendarDatabase = c.doubleCash ? &doubleCashToday : nullptr;
        game->SetTemporaryModifier(TemporaryModifierType::TipBoost, c.tipBoost,
                                   engine::UtcClock::NowTicks() + 3600 * engine::UtcClock::kTicksPerSecond);
        manager->StopGeneratingCustomers();
        const float salesBefore = game->Totals().sales, tipsBefore = game->Totals().tips,
                    statSales = Statistics::GetSales()->total;
        const int served = game->Totals().customersServed;
        // A fresh customer in a free slot (the earlier ones are still leaving).
        while (manager->FreeSlotIndex() < 0) Seconds(0.1f);
        CustomerController* customer = manager->CreateCustomerInSlot(LookOf(c.look));
        ASSERT_NE(customer, nullptr);
        Seconds(0.6f);
        ASSERT_TRUE(customer->CanBeServed());
        customer->patienceMeter = c.meter;
        customer->MarkCustomerAsServed();
        customer->ServeOrder(c.cup, Container::Zimbrel);
        EXPECT_FLOAT_EQ(game->Totals().sales - salesBefore, c.sales);
        EXPECT_FLOAT_EQ(game->Totals().tips - tipsBefore, c.tips);
        EXPECT_FLOAT_EQ(Statistics::GetSales()->total - statSales, c.sales + c.tips);
        EXPECT_EQ(game->Totals().customersServed, served + 1);  // counted even when it refuses to pay
        EXPECT_EQ(customer->face(), c.face);
        EXPECT_FALSE(customer->CanBeServed());
    }
    EXPECT_TRUE(headless.log().Contains(engine::LogLevel::Info, "Customer refuses to pay"));
}

TEST_F(CustomerServeTest, EvaluationMarksTheServedDrink) {
    struct Case {
        const char* what;
        PreparationSteps cup;
        std::string ingredients;  // the mark each of the two ingredient icons ends on
        std::string drink;        // the mark the drink icon ends on
    } cases[] = {
        {"perfect", Tea(), "ui/checkmark", "ui/checkmark"},
        {"wrong ingredient", Tea(0.75f, 0.75f, true), "ui/cross", "ui/cross"},
        {"overheated", Tea(0.95f), "ui/checkmark", "ui/overheat"},
        {"underfilled", Tea(0.75f, 0.5f), "ui/cross", "ui/little_liquid"},
    };
    StartDayWithFirstCustomer();
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager->StopGeneratingCustomers();
        while (manager->FreeSlotIndex() < 0) Seconds(0.1f);
        CustomerController* customer = manager->CreateCustomerInSlot(LookOf("adult"));
        ASSERT_NE(customer, nullptr);
        Seconds(0.6f);
        OrderBubble& bubble = *customer->orderCardBubbleCustomer;
        ASSERT_EQ(Shown(bubble.icons.addOnsImages[0]), "card_HotWater");  // filled from the order
        ASSERT_EQ(Shown(bubble.icons.orderTypeImage), "recipes/tea");
        game->SetDecreasingSatisfactionPaused(true);  // as the cup does at the drop
        customer->MarkCustomerAsServed();
        customer->ServeOrder(c.cup, Container::Zimbrel);
        Seconds(2.6f);  // every mark has played
        EXPECT_EQ(Shown(bubble.icons.addOnsImages[0]), c.ingredients);
        EXPECT_EQ(Shown(bubble.icons.addOnsImages[1]), c.ingredients);
        EXPECT_EQ(Shown(bubble.icons.orderTypeImage), c.drink);
        EXPECT_FALSE(game->isDecreasingSatisfactionPaused());  // the serve's pause ends with the marks
    }
}

}  // namespace
}  // namespace game::testing
