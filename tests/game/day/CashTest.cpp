/*
 * Checks how charges, payments and gains move the saved cash, the day's totals and the statistics,
 * and what the cash display and floating amounts show meanwhile. Most tests set a balance, make
 * one call on the game manager, read the saved value at once and then step frames until the
 * animation has settled. The rest cover served customers, doubled tips, temporary modifiers and
 * the god mode.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "DayFixture.h"
#include "engine/platform/UtcClock.h"
#include "game/foundation/save/Statistics.h"

namespace game {
namespace {

using engine::LogLevel;

class CashTest : public testing::DayFixture {
protected:
    void SetUp() override {
        DayFixture::SetUp();
        headless.Step();  // start-up: the display takes its colour
    }
    // Writes the saved balance directly and refreshes the display, so a test starts from a known
    // amount without making a charge or a gain.
    void SetCash(float cash) {
        Data().cash = cash;
        game->RefreshCashUI();
    }
    engine::Vector2 CashPosition() { return cashText->gameObject().transform().anchoredPosition(); }
};

// A charge may take the balance to exactly zero but not below: 3 - 5 is refused and leaves 3,
// while 3 - 3 is taken.
TEST_F(CashTest, RefusableChargeIsRefusedBelowZeroAndTakenUpToZero) {
    SetCash(3);
    EXPECT_FALSE(game->SubtractCashAmount(5));
    EXPECT_EQ(Data().cash, 3.0f);
    // The log gives the balance that would have resulted, the balance held and the charge: 3 - 5 =
    // -2.
    EXPECT_TRUE(headless.log().Contains(LogLevel::Info, "-2, 3, 5"));
    EXPECT_FALSE(game->SubtractCashAmount(5, engine::Vector2{100, 100}));
    EXPECT_TRUE(FloatingTexts().empty());  // no text for a refused sweet

    EXPECT_TRUE(game->SubtractCashAmount(3, engine::Vector2{100, 100}));
    EXPECT_EQ(Data().cash, 0.0f);
    EXPECT_EQ(Statistics::GetCash()->current, 0.0f);
    ASSERT_EQ(FloatingTexts().size(), 1u);
    EXPECT_EQ(FloatingTexts()[0]->text(), "-3.0<sprite name=\"Cash\">");
    headless.Step(30);
    EXPECT_EQ(cashText->text(), "0");
}

TEST_F(CashTest, AlwaysAttemptedChargeShowsItsAmountEvenWhenNotTaken) {
    SetCash(3);
    // The third argument selects the overload that shows its amount whether or not the charge
    // succeeds; the two-argument call in the test above shows none when refused.
    game->SubtractCashAmount(5, engine::Vector2{200, 50}, nullptr);
    EXPECT_EQ(Data().cash, 3.0f);
    ASSERT_EQ(FloatingTexts().size(), 1u);
    engine::Text* floating = FloatingTexts()[0];
    EXPECT_EQ(floating->text(), "-5.0<sprite name=\"Cash\">");
    EXPECT_EQ(floating->color(), game->Cash().currencyNegativeColor());
    headless.Step(5);
    EXPECT_NE(CashPosition(), kCashRest);  // the refusal shakes the display
    headless.Step(30);
    EXPECT_EQ(CashPosition(), kCashRest);
    EXPECT_FALSE(floating->gameObject().activeSelf());  // back in the pool
}

// A negative charge works as a gain, 10 - (-4) = 14, with a warning. NaN is refused instead, since
// one NaN written to the balance would spoil every later sum.
TEST_F(CashTest, NegativeChargeWarnsAndStillRuns) {
    SetCash(10);
    EXPECT_TRUE(game->SubtractCashAmount(-4));
    EXPECT_EQ(Data().cash, 14.0f);
    EXPECT_TRUE(headless.log().Contains(LogLevel::Warning, "negative amount -4, it must be positive"));
    EXPECT_FALSE(game->SubtractCashAmount(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(Data().cash, 14.0f);
}

TEST_F(CashTest, PaymentAddsSalesTipsAndRisesAFloatingAmount) {
    RunDay();
    SetCash(500);
    // Sales and tips are counted separately, but the player sees one amount: 10 + 2 = 12 floats up
    // and the cash goes from 500 to 512. With nullptr as the last argument the text is placed
    // under the canvas.
    game->AddCashAmount(10, 2, engine::Vector2{300, 400}, nullptr);
    EXPECT_EQ(game->Totals().sales, 10.0f);
    EXPECT_EQ(game->Totals().tips, 2.0f);
    EXPECT_EQ(Data().cash, 512.0f);
    ASSERT_EQ(FloatingTexts().size(), 1u);
    engine::Text* floating = FloatingTexts()[0];
    EXPECT_EQ(floating->text(), "+12.0<sprite name=\"Cash\">");
    EXPECT_EQ(floating->color(), GameManager::kGainColor);
    EXPECT_EQ(floating->gameObject().parent(), canvas);
    headless.Step(30);
    EXPECT_EQ(cashText->text(), "512");
    // With the 30 frames above this makes 80, about 1.33 s at 60 frames a second, enough for the
    // text to finish and return to the pool.
    headless.Step(50);  // 1.2 s: rise, hold, shrink
    EXPECT_FALSE(floating->gameObject().activeSelf());
    EXPECT_EQ(pool->IdleCount(floatingPrefab), 1u);
}

// Counts the display's punches by watching its scale on a fine clock.
TEST_F(CashTest, GainPunchesTheDisplayByItsSize) {
    // The number of punches stays between one and four. Zero and a loss still give one, and 1e30,
    // far beyond the range of an int, checks that a huge gain gives four rather than a broken
    // count.
    const std::pair<float, int> cases[] = {{5, 1}, {25, 2}, {39.9f, 3}, {1000, 4},
                                           {0, 1}, {-5, 1}, {1e30f, 4}};
    engine::RectTransform& rect = cashText->gameObject().transform();
    for (const auto& [amount, punches] : cases) {
        SCOPED_TRACE("gain " + std::to_string(amount));
        SetCash(100);
        game->AddCashAmount(amount);
        int peaks = 0;
        bool up = false;
        // Steps of a millisecond cover 0.4 s; at 60 frames a second a short punch could fall
        // between two frames. A peak is counted only when the scale climbs past 1.05, so the
        // frames spent above it count once.
        for (int i = 0; i < 400; ++i) {
            headless.Step(1, 0.001f);
            const bool nowUp = rect.localScale().x > 1.05f;
            if (nowUp && !up) ++peaks;
            up = nowUp;
        }
        EXPECT_EQ(peaks, punches);
        EXPECT_FLOAT_EQ(rect.localScale().x, 1.0f);
    }
}

// Whatever kills a taken charge's animation mid-way, the display is left at rest in its own colour.
TEST_F(CashTest, KilledChargeAnimationRestoresTheDisplay) {
    // Each entry interrupts the running charge by a different route. The refused one asks for a
    // million against the 90 left after the charge of 10.
    const std::pair<const char*, std::function<void(GameManager&)>> killers[] = {
        {"gain", [](GameManager& g) { g.AddCashAmount(5); }},
        {"refused charge", [](GameManager& g) { g.SubtractCashAmount(1e6f); }},
        {"set", [](GameManager& g) { g.SetCashAmount(50); }},
        {"taken charge", [](GameManager& g) { g.SubtractCashAmount(1); }},
    };
    for (const auto& [name, kill] : killers) {
        SCOPED_TRACE(name);
        SetCash(100);
        ASSERT_TRUE(game->SubtractCashAmount(10));
        // Four frames in, the display is off its own colour, which proves that there is an
        // animation to interrupt.
        headless.Step(4);
        ASSERT_NE(cashText->color(), kCashColor);
        kill(*game);
        // A second taken charge starts a tint of its own, so its colour is checked only after the
        // 40 frames below.
        if (std::string(name) != "taken charge") {
            EXPECT_EQ(cashText->color(), kCashColor);
        }
        headless.Step(40);
        EXPECT_EQ(cashText->color(), kCashColor);
        EXPECT_EQ(CashPosition(), kCashRest);
    }
}

TEST_F(CashTest, ServedCustomersAndDoubledTips) {
    RunDay();
    // The statistics total may already hold customers from before, so only the increase of two is
    // checked.
    const uint64_t servedBefore = Statistics::GetCustomerServed()->total;
    game->AddCustomerSatisfaction(0.75f);
    game->AddCustomerSatisfaction(0);  // refused to pay: still served
    EXPECT_EQ(game->Totals().customersServed, 2);
    EXPECT_FLOAT_EQ(game->Totals().dailySatisfaction, 0.75f);
    EXPECT_EQ(Statistics::GetCustomerServed()->total, servedBefore + 2);

    SetCash(80);
    game->Totals().tips = 7.5f;
    // Only the day's tip total doubles, from 7.5 to 15; the balance stays at 80, so the extra is
    // not paid into the cash here.
    game->DoubleTips();
    EXPECT_EQ(game->Totals().tips, 15.0f);
    EXPECT_EQ(Data().cash, 80.0f);
}

TEST_F(CashTest, TemporaryModifierHoldsUntilItsExpiry) {
    int64_t now = 1000;
    // The injected clock reads a local variable by reference, so it must be reset before the test
    // returns, or later readers would use a dead variable.
    engine::UtcClock::Inject([&now] { return now; });
    game->SetTemporaryModifier(TemporaryModifierType::TipBoost, 0.5f, 2000);
    EXPECT_EQ(game->GetTemporaryModifierOrDefault(TemporaryModifierType::TipBoost, 1), 0.5f);
    EXPECT_EQ(game->GetTemporaryModifierOrDefault(TemporaryModifierType::ShopDiscount, 1), 1.0f);
    // The expiry second itself still counts: at 2000 the boost holds, at 2001 the caller's default
    // comes back.
    now = 2000;
    EXPECT_EQ(game->GetTemporaryModifierOrDefault(TemporaryModifierType::TipBoost, 1), 0.5f);
    now = 2001;
    EXPECT_EQ(game->GetTemporaryModifierOrDefault(TemporaryModifierType::TipBoost, 1), 1.0f);

    const auto unknown = static_cast<TemporaryModifierType>(7);
    // The expiry of 9000 is still ahead of the clock at 2001, so the default returned below comes
    // from the missing slot and not from the time. The value -1 checks the lower bound in the same
    // way.
    game->SetTemporaryModifier(unknown, 3, 9000);
    EXPECT_TRUE(headless.log().ContainsPart(LogLevel::Warning, "No slot for the temporary modifier 7"));
    EXPECT_EQ(game->GetTemporaryModifierOrDefault(unknown, 1), 1.0f);
    EXPECT_EQ(game->GetTemporaryModifierOrDefault(static_cast<TemporaryModifierType>(-1), 1), 1.0f);
    engine::UtcClock::Reset();
}

TEST_F(CashTest, GodModeAddsAMillionAndSaysSoInTheLog) {
    SetCash(5);
    game->GodMode();
    // A float holds whole numbers of this size exactly, so the sum can be compared without a
    // tolerance.
    EXPECT_EQ(Data().cash, 1000005.0f);
    EXPECT_TRUE(headless.log().Contains(LogLevel::Info, "God mode pressed!!!!! disable this before uploads"));
}

}  // namespace
}  // namespace game
