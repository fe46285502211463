#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/day/IAchievements.h"
#include "game/foundation/runtime/Singleton.h"
#include "game/services/AchievementDefinition.h"

namespace game {

// The nineteen achievements: an unlock is recorded in the save record, reported to the game services as
// complete (dropped with a log line while the player is not signed in, and made good because every saved
// achievement is reported again at every start), shown as a coloured sticker with a pop at the day's end,
// and listed on the game services' achievements screen. At its first start it grants the unlock
// achievement of every unlocked city that lacks it and follows the lifetime served-customer and
// served-sweet counters. Reports finish on the main thread and reach only what still exists.
class AchievementManager : public Singleton<AchievementManager>, public IAchievements {
public:
    static constexpr engine::Color kUnlockedColor{1, 1, 1, 1};
    static constexpr engine::Color kLockedColor{0, 0, 0, 0.2509804f};

    // The authored definitions, one per achievement; the map is built from them in order (a second
    // definition of one achievement is left out with a warning).
    void SetDefinitions(std::vector<AchievementDefinition> definitions);
    const std::vector<AchievementDefinition>& achievementDefinitions() const {
        return achievementDefinitions_;
    }
    const std::vector<Achievement>& recentlyUnlockedAchievements() const { return recentlyUnlocked_; }

    void UnlockAchievement(Achievement achievement) override;
    bool IsAchievementUnlocked(Achievement achievement) const override;
    // The definition, or nullptr with the warning "Achievement not found in dictionary: {0}".
    const AchievementDefinition* GetAchievementDefinition(Achievement achievement) const;
    void ReportAchievement(Achievement achievement);
    // Reports once the sign-in check answers; not awaited by anyone.
    void ReportAchievementProgress(const AchievementDefinition& definition, int percentComplete);
    static void ReportAchievementProgressAndroid(const std::string& achievementInStoreID,
                                                 int percentComplete);
    void RefreshAchievementStickers() override;
    void AnimateUnlockedAchievements() override;
    // The game services' achievements screen, when online and signed in; else a logged warning.
    void OpenAchievements();
    static void WarnNoConnection();
    static void WarnNotLoggedIn();

protected:
    void OnInstanceAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void SetStickerLook(const AchievementDefinition& definition, bool unlocked);
    void GrantMissingCityAchievements();
    void ReportSavedAchievements();
    void FollowStatistics();

    std::vector<AchievementDefinition> achievementDefinitions_;
    std::map<Achievement, AchievementDefinition> achievements_;
    std::vector<Achievement> recentlyUnlocked_;
    bool followingStatistics_ = false;
};

}  // namespace game
