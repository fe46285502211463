/*
 * Works out the streak day from the last claim, draws the day cards from it and pays out the
 * reward when the button is pressed. Start must run the streak rule first, because the cards and
 * the claim both read dayIndex_. A claim writes that day, the time and the claimed flag into the
 * save record, applies the rewards, redraws and saves. Time is counted in UTC ticks, and days are
 * compared by calendar date, not by elapsed hours.
 */
#include "game/panels/DailyLoginUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Text.h"
#include "engine/platform/UtcClock.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/day/GameManager.h"
#include "game/foundation/save/DataManager.h"

namespace game {

namespace {

constexpr int64_t kTicksPerMillisecond = 10'000;

// Rounds down where C++ division rounds toward zero, so ticks before the epoch still fall on the
// right day. For -7 and 2, the quotient -3 has a remainder and the signs differ, giving -4. The
// divisor must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Null when there is no game manager; the table stays the manager's.
const std::vector<CheckInRewardsList>* LoginRewards() {
    const GameManager* game = GameManager::Instance();
    return game != nullptr ? &game->Cash().loginRewards() : nullptr;
}

}  // namespace

// ------------------------------------------------------------------------------------ time and texts

int64_t DailyLoginUI::DaysSinceLastReward(int64_t lastClaimTicks, int64_t nowTicks) {
    // Counts midnights crossed: a claim at 23:59 and a start at 00:01 are one day apart, though
    // only two minutes have passed.
    return FloorDiv(nowTicks, kTicksPerDay) - FloorDiv(lastClaimTicks, kTicksPerDay);
}

int64_t DailyLoginUI::GetEndOfDay(int64_t ticks) {
    // One millisecond before the next midnight, so the result still belongs to the same date. In
    // the day's last millisecond the given ticks can be later than this end.
    return FloorDiv(ticks, kTicksPerDay) * kTicksPerDay + kTicksPerDay - kTicksPerMillisecond;
}

int DailyLoginUI::StreakIndexAfter(int claimedIndex, int64_t days) {
    if (days <= 0) return claimedIndex;  // the same day, or a clock set back
    // Tested before the one-day step, so day 6 wraps to 0 after any later date and the index
    // cannot reach 7.
    if (claimedIndex == kLastDayIndex) return 0;
    if (days == 1) return claimedIndex + 1;
    // Each day since the claim costs one step, down to day 0. From day 3, a return after 2 days
    // gives 1, and after 5 days gives 0 instead of -2.
    return static_cast<int>(std::max<int64_t>(0, claimedIndex - days));
}

std::string DailyLoginUI::CountdownText(int64_t nowTicks) {
    // Clamped because the end of the day lies slightly before midnight. At exactly noon 43,199
    // whole seconds are left, shown as "11h 59m 59s".
    const int64_t left = std::max<int64_t>(0, GetEndOfDay(nowTicks) - nowTicks);
    const int64_t seconds = left / engine::UtcClock::kTicksPerSecond;
    return engine::Format("{0}h {1}m {2}s", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

std::string DailyLoginUI::RewardText(const LoginReward& reward) {
    switch (reward.rewardType) {
        case LoginRewardType::Cash:
            return engine::Format("{0:N0}", reward.amount);
        // Discounts and boosts are stored as fractions, so 0.1 becomes 10 percent; cash is shown
        // as it is.
        case LoginRewardType::ShopDiscount:
            return engine::Format("{0:N0}% Sales", reward.amount * 100);
        case LoginRewardType::TipBoost:
            return engine::Format("+{0:N0}% Tips", reward.amount * 100);
    }
    // Reached only by a value outside the listed kinds, whose entry then has no text.
    return {};
}

// -------------------------------------------------------------------------------------- lifecycle

void DailyLoginUI::Start() {
    PenalizeOrUnlockReward();
    if (claimAndCloseButton != nullptr) {
        claimAndCloseButton->onClick().AddListener([this] { ClaimRewardOrClosePanel(); }, this);
    }
}

// Sets dayIndex_ for the whole run from the saved claim. A saved index outside the table is put
// back to 0 first, because StreakIndexAfter stays within 0 to 6 only when it is given a value in
// that range.
void DailyLoginUI::PenalizeOrUnlockReward() {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    DailyLoginData& login = data->dailyLogin;
    int claimed = login.daysLoggedInIndex;
    if (claimed < 0 || claimed > kLastDayIndex) {
        engine::Log::Warning(
            engine::Format("Daily login: the saved streak day {0} is outside 0..{1}; the "
                           "streak starts again from day 0",
                           claimed, kLastDayIndex));
        claimed = 0;
        login.daysLoggedInIndex = 0;
    }
    const int64_t days =
        DaysSinceLastReward(login.lastTimeRewardReceivedAtUtcTimestamp, engine::UtcClock::NowTicks());
    // The saved index stays the one of the last claim, so every start of the day computes the same.
    dayIndex_ = StreakIndexAfter(claimed, days);
    // Only a later date frees the claim. With the clock set back, days is negative and the flag
    // stays as saved, so the same reward cannot be taken again that way.
    if (days >= 1) login.isRewardClaimedToday = false;
}

void DailyLoginUI::Update() {
    if (nextRewardTimerCountDown == nullptr || canvasGroup == nullptr) return;
    if (!canvasGroup->gameObject().activeInHierarchy()) return;
    const int64_t now = engine::UtcClock::NowTicks();
    const int64_t secondsLeft = (GetEndOfDay(now) - now) / engine::UtcClock::kTicksPerSecond;
    // shownSecondsLeft_ starts at -1, which no countdown reaches, so the first visible update
    // always writes the text.
    if (secondsLeft == shownSecondsLeft_) return;  // the text changes once a second
    shownSecondsLeft_ = secondsLeft;
    nextRewardTimerCountDown->SetText(CountdownText(now));
}

// ------------------------------------------------------------------------------------ open and close

void DailyLoginUI::SetBlocksInput(bool blocks) {
    if (canvasGroup == nullptr) return;
    canvasGroup->SetBlocksRaycasts(blocks);
    canvasGroup->SetInteractable(blocks);
}

void DailyLoginUI::OpenDailyLogin() {
    if (canvasGroup != nullptr) {
        // The previous fade is killed first, or a closing fade still running would pull the alpha
        // down and switch input off at its end.
        if (fade_.IsActive()) fade_.Kill();
        canvasGroup->SetAlpha(0);
        fade_ = engine::DoFade(*canvasGroup, 1, 0.3f);
        fade_.SetEase(engine::Ease::OutCubic).OnStart([this] { SetBlocksInput(true); });
    }
    RefreshUI();
}

void DailyLoginUI::CloseDailyLogin() {
    if (canvasGroup == nullptr) return;
    if (fade_.IsActive()) fade_.Kill();
    fade_ = engine::DoFade(*canvasGroup, 0, 0.3f);
    fade_.SetEase(engine::Ease::OutCubic).OnComplete([this] { SetBlocksInput(false); });
}

// The first press claims and leaves the popup open with the countdown; the next one closes it.
// With no save record there is nothing to claim, so it closes at once.
void DailyLoginUI::ClaimRewardOrClosePanel() {
    const GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr || data->dailyLogin.isRewardClaimedToday) {
        CloseDailyLogin();
        return;
    }
    ReceiveReward(dayIndex_);
    RefreshUI();
}

// ------------------------------------------------------------------------------------ the day cards

void DailyLoginUI::RefreshUI() {
    const GameDataVersion5* data = DataManager::GameData();
    const bool claimedToday = data != nullptr && data->dailyLogin.isRewardClaimedToday;
    if (nextRewardTimerGameObject != nullptr) nextRewardTimerGameObject->SetActive(claimedToday);
    if (claimRewardGameObject != nullptr) claimRewardGameObject->SetActive(!claimedToday);
    const std::vector<CheckInRewardsList>* rewards = LoginRewards();
    // The timer and claim objects are already switched by now; without a reward table the cards
    // keep their last look.
    if (rewards == nullptr) return;
    for (size_t k = 0; k < rewards->size(); ++k) {
        if (k >= rewardCards.size()) {
            WarnOnce(engine::Format("Daily login: no day card for day {0}; its rewards are not shown", k));
            continue;
        }
        RefreshCard(static_cast<int>(k), rewardCards[k], claimedToday);
    }
}

// Relies on RefreshUI having checked that the table exists and that day lies inside it, since the
// table is read here without a test. Old entries are cleared first, so repeated refreshes do not
// pile up rewards.
void DailyLoginUI::RefreshCard(int day, DailyLoginCardUI& card, bool claimedToday) {
    if (engine::Object* content = card.cardsRewardContentRectTransform) {
        for (int i = content->childCount() - 1; i >= 0; --i) {
            engine::Object* entry = content->GetChild(i);
            entry->SetActive(false);  // out of the layout at once; destroyed at the frame's end
            engine::Object::Destroy(entry);
        }
        for (const LoginReward& reward : (*LoginRewards())[static_cast<size_t>(day)].rewards) {
            AddRewardEntry(*content, reward);
        }
    }
    // With dayIndex_ at 2 and nothing claimed today, days 0 and 1 show as claimed, day 2 waits and
    // later days are locked. Claiming turns only day 2.
    if (day < dayIndex_) {
        card.state = DailyLoginCardUIState::Claimed;
    } else if (day > dayIndex_) {
        card.state = DailyLoginCardUIState::Locked;
    } else {
        card.state = claimedToday ? DailyLoginCardUIState::Claimed : DailyLoginCardUIState::NotClaimed;
    }
    card.RefreshUI();
}

void DailyLoginUI::AddRewardEntry(engine::Object& content, const LoginReward& reward) {
    if (!loginRewardCardPrefab.build) return;
    engine::Object* entry = engine::Instantiate(loginRewardCardPrefab, &content, {}, 0);
    // Going through the unsigned type makes a negative value huge, so the size check below rejects
    // it too.
    const auto type = static_cast<size_t>(static_cast<uint32_t>(reward.rewardType));
    if (auto* image = entry->GetComponentInChildren<engine::Image>()) {
        if (type < rewardTypeSprite.size()) {
            image->SetSprite(rewardTypeSprite[type]);
        } else {
            WarnOnce("Daily login: no icon for the reward type " + engine::Fmt::Enum(reward.rewardType));
            image->gameObject().SetActive(false);
        }
    }
    if (auto* text = entry->GetComponentInChildren<engine::Text>()) text->SetText(RewardText(reward));
}

// ------------------------------------------------------------------------------------------ claim

void DailyLoginUI::ReceiveReward(int dayIndex) {
    GameDataVersion5* data = DataManager::GameData();
    // Guards against paying twice on one day, whoever calls.
    if (data == nullptr || data->dailyLogin.isRewardClaimedToday) return;
    // One reading of the clock serves both the claim time and the expiry, so they share a date
    // even if midnight passes during the call.
    const int64_t now = engine::UtcClock::NowTicks();
    data->dailyLogin.lastTimeRewardReceivedAtUtcTimestamp = now;
    data->dailyLogin.daysLoggedInIndex = dayIndex;
    data->dailyLogin.isRewardClaimedToday = true;
    const std::vector<CheckInRewardsList>* rewards = LoginRewards();
    if (rewards != nullptr && dayIndex >= 0 && static_cast<size_t>(dayIndex) < rewards->size()) {
        for (const LoginReward& reward : (*rewards)[static_cast<size_t>(dayIndex)].rewards) {
            ApplyReward(reward, GetEndOfDay(now));
        }
    } else {
        // The claim has been recorded by now, so a day without rewards still counts for the streak
        // and cannot be claimed again today.
        WarnOnce(engine::Format("Daily login: no rewards for day {0}; nothing was given", dayIndex));
    }
    RefreshUI();
    // Saved last, after the claim fields are set and the rewards have been applied.
    DataManager::Save();
}

// Cash is added for good, while the two modifiers carry the expiry: one claimed at 10:00 UTC runs
// until 23:59:59.999 that day. Each known kind returns, so the warning is left for unknown values.
void DailyLoginUI::ApplyReward(const LoginReward& reward, int64_t expiry) {
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    // The two enumerations number the kinds differently: map by kind.
    switch (reward.rewardType) {
        case LoginRewardType::Cash:
            game->AddCashAmount(reward.amount);
            return;
        case LoginRewardType::ShopDiscount:
            game->SetTemporaryModifier(TemporaryModifierType::ShopDiscount, reward.amount, expiry);
            return;
        case LoginRewardType::TipBoost:
            game->SetTemporaryModifier(TemporaryModifierType::TipBoost, reward.amount, expiry);
            return;
    }
    WarnOnce("Daily login: unknown reward type " + engine::Fmt::Enum(reward.rewardType));
}

// Refreshing runs on every opening and claim, so a repeated text is logged once per popup object.
// Whole texts are compared, so two different days each get their own warning.
void DailyLoginUI::WarnOnce(const std::string& text) {
    if (std::find(warned_.begin(), warned_.end(), text) != warned_.end()) return;
    warned_.push_back(text);
    engine::Log::Warning(text);
}

}  // namespace game
