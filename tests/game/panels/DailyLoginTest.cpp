// The daily-login popup on an injected UTC clock: the streak rule's edge cases (and the same streak day
// on every start of one day), the day cards' states with their reward entries, the reward and countdown
// texts, a claim that gives every reward once and saves, the tip boost and shop discount it sets until
// the end of the UTC day, and saved or authored numbers that point past the cards, icons or rewards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/platform/UtcClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/day/DayFixture.h"
#include "game/panels/DailyLoginUI.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::UtcClock;
using R = LoginRewardType;
using State = DailyLoginCardUIState;

// UTC ticks of a date and time (proleptic Gregorian calendar).
int64_t Utc(int year, int month, int day, int hour = 12, int minute = 0, int second = 0, int ms = 0) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last in its year.
    year -= month <= 2 ? 1 : 0;
    // The Gregorian calendar repeats every 400 years, or 146097 days. The division rounds towards
    // zero, so this holds for years from 0 on.
    const int era = year / 400;
    const int yoe = year - era * 400;
    // Days since 1 March. For 11 March the month term is 0, giving (0 + 2) / 5 + 11 - 1 = 10.
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    // 719468 is the number of days from 1 March of year 0 to 1 January 1970. For 11 March 2027: 5
    // * 146097 + 27 * 365 + 6 - 0 + 10 - 719468 = 20888 days after the Unix epoch.
    const int64_t daysFromUnix = era * 146097LL + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
    const int64_t seconds = daysFromUnix * 86400 + hour * 3600 + minute * 60 + second;
    // A millisecond is 10,000 ticks of 100 ns each.
    return UtcClock::kUnixEpochTicks + seconds * UtcClock::kTicksPerSecond + ms * 10'000LL;
}

// Objects of static lifetime, so the pointers put in the popup's icon table outlast each test.
const engine::Sprite kCashIcon{};
const engine::Sprite kDiscountIcon{};
const engine::Sprite kTipIcon{};

// Builds the popup with seven day cards, hands seven days of rewards to the cash register and puts
// the clock under the tests' control. The streak rule runs at the popup's first step, so the saved
// claim and the time have to be set before that; LastClaim followed by Launch keeps this order.
class DailyLoginTest : public testing::DayFixture {
protected:
    void SetUp() override {
        DayFixture::SetUp();
        // The clock reads the member at each call, so assigning to now moves the time for the
        // popup and the cash register alike.
        UtcClock::Inject([this] { return now; });
        popup = DailyLoginUI::Instance();
        engine::Object* root = engine::Object::Create("DailyLogin", canvas);
        popup->canvasGroup = root->AddComponent<engine::CanvasGroup>();
        popup->canvasGroup->SetAlpha(0);
        popup->claimAndCloseButton = engine::Object::Create("Claim", root)->AddComponent<engine::Button>();
        popup->claimRewardGameObject = engine::Object::Create("ClaimPrompt", root);
        popup->nextRewardTimerGameObject = engine::Object::Create("Timer", root);
        popup->nextRewardTimerCountDown =
            engine::Object::Create("Countdown", popup->nextRewardTimerGameObject)
                ->AddComponent<engine::Text>();
        popup->rewardTypeSprite = {&kCashIcon, &kDiscountIcon, &kTipIcon};
        popup->loginRewardCardPrefab = {
            "Entry", [](engine::Object& entry) {
                engine::Object::Create("Icon", &entry)->AddComponent<engine::Image>();
                engine::Object::Create("Amount", &entry)->AddComponent<engine::Text>();
            }};
        popup->rewardCards.clear();
        for (int k = 0; k < 7; ++k) {
            engine::Object* card = engine::Object::Create("Day" + std::to_string(k + 1), root);
            popup->rewardCards.push_back({State::Locked, engine::Object::Create("Locked", card),
                                          engine::Object::Create("Claimed", card),
                                          engine::Object::Create("Rewards", card), nullptr});
        }
        // Each day pays 50 in cash except indices 0 and 3, whose mixed rewards are what the tests
        // look at. Indices count from 0, so rewards[3] belongs to the card named Day4.
        rewards = std::vector<CheckInRewardsList>(7, CheckInRewardsList{{{R::Cash, 50}}});
        rewards[0] = {{{R::Cash, 100}, {R::TipBoost, 0.5f}, {R::ShopDiscount, 0.25f}}};
        rewards[3] = {{{R::TipBoost, 0.15f}, {R::Cash, 1500}}};
        game->Cash().SetLoginRewards(rewards);
    }
    void TearDown() override {
        // The injected clock captures this fixture, so it is taken out before the fixture goes
        // away.
        UtcClock::Reset();
        DayFixture::TearDown();
    }

    // The saved streak as the last claim left it.
    void LastClaim(int64_t at, int index, bool claimedToday) {
        Data().dailyLogin = {at, index, claimedToday};
    }
    // A start of the main scene: the rule runs when the popup first starts.
    void Launch(int64_t at) {
        now = at;
        headless.Step();
    }
    // Takes the day as an index from 0 and reads only active entries, in child order, so a result
    // also pins the order in which rewards are listed.
    std::vector<std::string> EntryTexts(int day) {
        std::vector<std::string> texts;
        engine::Object* content =
            popup->rewardCards[static_cast<size_t>(day)].cardsRewardContentRectTransform;
        for (int i = 0; i < content->childCount(); ++i) {
            if (content->GetChild(i)->activeSelf()) {
                texts.push_back(content->GetChild(i)->GetComponentInChildren<engine::Text>()->text());
            }
        }
        return texts;
    }

    int64_t now = Utc(2027, 3, 11);
    DailyLoginUI* popup = nullptr;
    std::vector<CheckInRewardsList> rewards;
};

// The name doubles as the suffix of the generated test, so it has to be unique and made of letters
// and digits.
struct StreakCase {
    const char* name;
    int64_t lastClaim;
    int index;
    bool claimedToday;
    int64_t start;
    int expectedIndex;
    bool expectedClaimedToday;
};
// GoogleTest finds this overload by the argument's namespace and prints the name in place of the
// struct's raw bytes.
void PrintTo(const StreakCase& c, std::ostream* os) {
    *os << c.name;
}

class DailyLoginStreakTest : public DailyLoginTest, public ::testing::WithParamInterface<StreakCase> {};

// The next UTC day moves the index on by one. A longer gap takes off as many steps as days have
// passed, but not below 0: 5 after two days gives 3, and 2 after three days gives 0. The last
// index, 6, goes back to 0 on any later day. An index out of range counts as 0, so 42 becomes 1 on
// the next day.
TEST_P(DailyLoginStreakTest, StartOnALaterUtcDayMovesTheStreak) {
    const StreakCase& c = GetParam();
    LastClaim(c.lastClaim, c.index, c.claimedToday);
    Launch(c.start);
    EXPECT_EQ(popup->daysLoggedInIndex(), c.expectedIndex);
    EXPECT_EQ(Data().dailyLogin.isRewardClaimedToday, c.expectedClaimedToday);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DailyLoginStreakTest,
    ::testing::Values(
        StreakCase{"NextDayAdvances", Utc(2027, 3, 10), 2, true, Utc(2027, 3, 11), 3, false},
        StreakCase{"ThreeDaysLaterStepsBackToZero", Utc(2027, 3, 10), 2, true, Utc(2027, 3, 13), 0, false},
        StreakCase{"TwoDaysLaterStepsBackTwo", Utc(2027, 3, 10), 5, true, Utc(2027, 3, 12), 3, false},
        StreakCase{"LastDayClaimedYesterdayStartsAgain", Utc(2027, 3, 10), 6, true, Utc(2027, 3, 11), 0,
                   false},
        StreakCase{"LastDayAfterAGapStartsAgain", Utc(2027, 3, 10), 6, true, Utc(2027, 3, 20), 0, false},
        // UTC dates decide, whatever the local time zone makes of these hours.
        StreakCase{"SameUtcDayChangesNothing", Utc(2027, 3, 10, 0, 30), 4, true, Utc(2027, 3, 10, 23, 30), 4,
                   true},
        StreakCase{"OneMinutePastMidnightIsTheNextDay", Utc(2027, 3, 10, 23, 59), 1, true,
                   Utc(2027, 3, 11, 0, 1), 2, false},
        StreakCase{"AClockSetBackChangesNothing", Utc(2027, 3, 10), 3, true, Utc(2027, 3, 8), 3, true},
        StreakCase{"NewGame", 0, 0, false, Utc(2027, 3, 11), 0, false},
        StreakCase{"SavedDayOutOfRangeStartsAgain", Utc(2027, 3, 10), 42, true, Utc(2027, 3, 11), 1, false}),
    [](const ::testing::TestParamInfo<StreakCase>& info) { return info.param.name; });

// Guards against a streak that moves with each start: if the index already moved to 3 were saved
// and then moved again from the same old claim, the start at 9 o'clock would read 4.
TEST_F(DailyLoginTest, EveryStartOfOneDayGivesTheSameStreakDay) {
    LastClaim(Utc(2027, 3, 10), 2, true);
    Launch(Utc(2027, 3, 11, 8));
    ASSERT_EQ(popup->daysLoggedInIndex(), 3);
    DataManager::Save();  // a checkpoint (the close of a day) before the player quits
    for (int hour : {9, 22}) {
        DataManager::Load();
        // The rule runs when a popup first starts, so a new start of the scene needs a new popup.
        // The old one is destroyed and a frame stepped before its successor is made.
        engine::Object::Destroy(&popup->gameObject());
        headless.Step();
        popup = engine::Object::Create("DailyLoginUI")->AddComponent<DailyLoginUI>();
        Launch(Utc(2027, 3, 11, hour));
        EXPECT_EQ(popup->daysLoggedInIndex(), 3) << hour;
        EXPECT_FALSE(Data().dailyLogin.isRewardClaimedToday);
    }
}

struct CardsCase {
    const char* name;
    bool claimed;
    std::vector<State> states;
};
void PrintTo(const CardsCase& c, std::ostream* os) {
    *os << c.name;
}

class DailyLoginCardsTest : public DailyLoginTest, public ::testing::WithParamInterface<CardsCase> {};

TEST_P(DailyLoginCardsTest, CardsShowTheStreakAndTheirRewards) {
    const CardsCase& c = GetParam();
    // Both ways lead to index 3: claimed this morning at 3, or claimed yesterday at 2 and moved on
    // by the start below. The cases thus differ only in whether today's reward is taken.
    if (c.claimed) {
        LastClaim(Utc(2027, 3, 11, 7), 3, true);
    } else {
        LastClaim(Utc(2027, 3, 10), 2, true);
    }
    Launch(Utc(2027, 3, 11, 9));
    popup->OpenDailyLogin();
    popup->OpenDailyLogin();  // entries are made anew, not added twice
    for (size_t k = 0; k < 7; ++k) {
        const DailyLoginCardUI& card = popup->rewardCards[k];
        EXPECT_EQ(card.state, c.states[k]) << k;
        // A card has two looks for three states: Locked and NotClaimed both show the locked box,
        // and only Claimed shows the other.
        EXPECT_EQ(card.lockedBox->activeSelf(), c.states[k] != State::Claimed) << k;
        EXPECT_EQ(card.unblockedBox->activeSelf(), c.states[k] == State::Claimed) << k;
    }
    EXPECT_EQ(EntryTexts(3), (std::vector<std::string>{"+15% Tips", "1,500"}));
    // The prompt and the timer take turns: the prompt while a reward waits, the timer once it is
    // claimed.
    EXPECT_EQ(popup->claimRewardGameObject->activeSelf(), !c.claimed);
    EXPECT_EQ(popup->nextRewardTimerGameObject->activeSelf(), c.claimed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DailyLoginCardsTest,
    ::testing::Values(CardsCase{"Claimed",
                                true,
                                {State::Claimed, State::Claimed, State::Claimed, State::Claimed,
                                 State::Locked, State::Locked, State::Locked}},
                      CardsCase{"Unclaimed",
                                false,
                                {State::Claimed, State::Claimed, State::Claimed, State::NotClaimed,
                                 State::Locked, State::Locked, State::Locked}}),
    [](const ::testing::TestParamInfo<CardsCase>& info) { return info.param.name; });

// These texts come from static functions, so no popup or fixture is needed.
TEST(DailyLoginTexts, RewardsAndCountdownReadAsShown) {
    EXPECT_EQ(DailyLoginUI::RewardText({R::TipBoost, 0.15f}), "+15% Tips");
    EXPECT_EQ(DailyLoginUI::RewardText({R::ShopDiscount, 0.1f}), "10% Sales");
    EXPECT_EQ(DailyLoginUI::RewardText({R::Cash, 1500}), "1,500");
    // The count runs to 23:59:59 and not to midnight: from 21:15:30 that leaves 2:44:29. It
    // therefore reaches zero in the day's last second without going negative, and starts at 23h
    // 59m 59s, not at 24h.
    EXPECT_EQ(DailyLoginUI::CountdownText(Utc(2027, 3, 11, 21, 15, 30)), "2h 44m 29s");
    EXPECT_EQ(DailyLoginUI::CountdownText(Utc(2027, 3, 11, 23, 59, 59, 500)), "0h 0m 0s");
    EXPECT_EQ(DailyLoginUI::CountdownText(Utc(2027, 3, 11, 0, 0)), "23h 59m 59s");
}

TEST_F(DailyLoginTest, TheCountdownTicksWhileThePopupIsUp) {
    Launch(Utc(2027, 3, 11, 21, 15, 30));
    EXPECT_EQ(popup->nextRewardTimerCountDown->text(), "2h 44m 29s");
    now = Utc(2027, 3, 11, 21, 15, 31);
    // A single frame takes a whole second off the text, so the countdown is worked out from the
    // clock and not from the frame time.
    headless.Step();
    EXPECT_EQ(popup->nextRewardTimerCountDown->text(), "2h 44m 28s");
}

TEST_F(DailyLoginTest, AClaimGivesEveryRewardOnceUntilTheEndOfTheUtcDayAndSaves) {
    LastClaim(0, 0, false);
    Launch(Utc(2027, 3, 11, 18));
    CashRegister& cash = game->Cash();
    popup->OpenDailyLogin();
    popup->claimAndCloseButton->onClick().Invoke();
    // The 500 the game starts with plus the 100 of the first day's cash reward.
    EXPECT_FLOAT_EQ(Data().cash, 600.0f);
    // A boost of 0.5 is added to the normal factor of 1; the discount of 0.25 leaves 200 * 0.75 =
    // 150.
    EXPECT_FLOAT_EQ(cash.TipMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(cash.DiscountedPrice(200), 150.0f);
    EXPECT_FLOAT_EQ(cash.DiscountedPrice(99), 74.0f);  // 74.25, rounded as prices are shown
    EXPECT_EQ(popup->rewardCards[0].state, State::Claimed);

    popup->claimAndCloseButton->onClick().Invoke();  // claimed: only closes
    // Gives the popup time to fade out before its alpha and its hold on input are checked.
    headless.Step(30);
    EXPECT_FLOAT_EQ(Data().cash, 600.0f);
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(popup->canvasGroup->blocksRaycasts());

    now = Utc(2027, 3, 11, 23, 59, 59, 999);  // the last moment of the day still counts
    EXPECT_FLOAT_EQ(cash.TipMultiplier(), 1.5f);
    // One millisecond later the UTC date changes, and both the boost and the discount are gone
    // without any step or call to end them.
    now = Utc(2027, 3, 12, 0, 0);
    EXPECT_FLOAT_EQ(cash.TipMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(cash.DiscountedPrice(200), 200.0f);

    // Replaces the data in memory with the saved copy. The test never saves by itself, so what is
    // found here was written by the claim.
    DataManager::Load();
    EXPECT_EQ(Data().dailyLogin, (DailyLoginData{Utc(2027, 3, 11, 18), 0, true}));
    EXPECT_FLOAT_EQ(Data().cash, 600.0f);
}

TEST_F(DailyLoginTest, NumbersPastTheCardsIconsOrRewardsShowNothingAndWarnOnce) {
    // Five cards cover indices 0 to 4 while seven days have rewards, which leaves days 5 and 6
    // without a card. The icon table is cut to its first entry, so a tip boost has no icon.
    popup->rewardCards.resize(5);
    popup->rewardTypeSprite = {&kCashIcon};
    LastClaim(Utc(2027, 3, 10), 2, true);
    Launch(Utc(2027, 3, 11));
    popup->OpenDailyLogin();
    // The second open meets the same gaps again; the counts of 1 below show that a warning is not
    // repeated.
    popup->OpenDailyLogin();
    const auto warnings = headless.log().Texts(LogLevel::Warning);
    auto count = [&](const std::string& text) { return std::count(warnings.begin(), warnings.end(), text); };
    EXPECT_EQ(count("Daily login: no day card for day 5; its rewards are not shown"), 1);
    EXPECT_EQ(count("Daily login: no day card for day 6; its rewards are not shown"), 1);
    EXPECT_EQ(count("Daily login: no icon for the reward type TipBoost"), 1);
    // A missing icon costs only the picture: the entry and its text are still there.
    EXPECT_EQ(EntryTexts(3), (std::vector<std::string>{"+15% Tips", "1,500"}));

    // The streak stands at index 3 but only indices 0 and 1 have rewards now, so the claim has
    // nothing to look up and the cash stays at the starting 500.
    game->Cash().SetLoginRewards({rewards[0], rewards[1]});  // fewer days than the streak
    popup->claimAndCloseButton->onClick().Invoke();
    EXPECT_TRUE(
        headless.log().Contains(LogLevel::Warning, "Daily login: no rewards for day 3; nothing was given"));
    EXPECT_FLOAT_EQ(Data().cash, 500.0f);
}

}  // namespace
}  // namespace game
