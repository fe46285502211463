#pragma once
// The daily-login popup: rewards the player once per UTC day. A streak day 0..6 picks the day's rewards
// from the game manager's seven-day table; coming back on the next UTC day advances it, missed days step
// it back, and the claim button takes today's rewards (cash, or a tip boost or shop discount that lasts
// until the end of the UTC day) and saves. While today's reward is claimed the popup counts down to the
// end of the UTC day. Its widgets, day cards, icons and entry template are the scene's; it owns its fade
// and the reward entries it creates on the cards.
//
// The saved streak day is the one of the last claim: the rule runs against it at every loading of the
// main scene, so relaunching on one day gives the same streak day however often it happens.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/tween/Tween.h"
#include "game/day/IDailyLoginPopup.h"
#include "game/day/LoginReward.h"
#include "game/foundation/runtime/Singleton.h"
#include "game/panels/DailyLoginCardUI.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

class DailyLoginUI : public Singleton<DailyLoginUI>, public IDailyLoginPopup {
public:
    static constexpr int64_t kTicksPerDay = 864'000'000'000;
    static constexpr int kLastDayIndex = 6;

    // Fades the popup in, blocking input from the fade's start, and shows today's state.
    void OpenDailyLogin() override;
    // Fades it out; input passes again once it has gone.
    void CloseDailyLogin();
    // The popup's button: claims today's reward, or closes once it is claimed.
    void ClaimRewardOrClosePanel();

    // Today's streak day (after the rule has run at start).
    int daysLoggedInIndex() const { return dayIndex_; }

    // Whole UTC days from the date of the last claim to the date of now (negative for a clock set back).
    static int64_t DaysSinceLastReward(int64_t lastClaimTicks, int64_t nowTicks);
    // 23:59:59.999 of the UTC date of the ticks.
    static int64_t GetEndOfDay(int64_t ticks);
    // The streak day on a start `days` after a claim made on streak day `claimedIndex`.
    static int StreakIndexAfter(int claimedIndex, int64_t days);
    // "{h}h {m}m {s}s" until the end of the UTC day.
    static std::string CountdownText(int64_t nowTicks);
    // The fixed English text of a reward entry ("1,500", "10% Sales", "+15% Tips").
    static std::string RewardText(const LoginReward& reward);

    engine::Text* nextRewardTimerCountDown = nullptr;
    std::vector<DailyLoginCardUI> rewardCards = std::vector<DailyLoginCardUI>(7);
    std::vector<const engine::Sprite*> rewardTypeSprite;  // by LoginRewardType value
    engine::Prefab loginRewardCardPrefab;                 // one reward entry: an image and a text
    engine::CanvasGroup* canvasGroup = nullptr;           // the popup's own
    engine::Button* claimAndCloseButton = nullptr;
    engine::Object* claimRewardGameObject = nullptr;
    engine::Object* nextRewardTimerGameObject = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    void PenalizeOrUnlockReward();
    void RefreshUI();
    void RefreshCard(int day, DailyLoginCardUI& card, bool claimedToday);
    void AddRewardEntry(engine::Object& content, const LoginReward& reward);
    void ReceiveReward(int dayIndex);
    void ApplyReward(const LoginReward& reward, int64_t expiry);
    void SetBlocksInput(bool blocks);
    void WarnOnce(const std::string& text);

    int dayIndex_ = 0;
    engine::Tween fade_;
    int64_t shownSecondsLeft_ = -1;
    std::vector<std::string> warned_;
};

}  // namespace game
