/*
 * Records earned achievements in the save record and carries them on to the stickers and the game
 * services. Start grants what is missing, reports the saved list and then hooks the statistics
 * counters, whose callbacks lead back into UnlockAchievement. That method is where an unlock
 * enters the saved list, the recentlyUnlocked_ queue and the reports. RefreshAchievementStickers
 * draws queued achievements as still locked; AnimateUnlockedAchievements then reveals them and
 * empties the queue. Reports go through a sign-in check that may answer later, so their callbacks
 * hold a handle and copied values.
 */
#include "game/services/AchievementManager.h"

#include <algorithm>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Text.h"
#include "engine/services/gameservices/GameServicesClient.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/LocationDatabaseScriptableObject.h"
#include "game/foundation/catalogue/LocationScriptableObject.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/save/Statistics.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/LoginManager.h"

namespace game {

namespace {

// Null when the sticker's object carries no shadow; both callers test for that.
engine::Shadow* ShadowOf(const engine::Image& sticker) {
    return sticker.gameObject().GetComponent<engine::Shadow>();
}

// The sign-in check, or false at once (with no sign-in started) when the scene has no sign-in manager.
void AskSignedIn(std::function<void(bool)> done) {
    // Without a sign-in manager the callback runs before this function returns. With one it may
    // run later, so callers capture what they need by value.
    if (LoginManager* login = LoginManager::Instance()) {
        login->IsLoggedIn(std::move(done));
    } else {
        done(false);
    }
}

}  // namespace

// Replaces the earlier set as a whole. The map holds copies of the definitions, so a pointer
// obtained from GetAchievementDefinition before this call must not be used after it.
void AchievementManager::SetDefinitions(std::vector<AchievementDefinition> definitions) {
    achievementDefinitions_ = std::move(definitions);
    achievements_.clear();
    for (const AchievementDefinition& definition : achievementDefinitions_) {
        if (definition.achievement == Achievement::None) continue;  // an empty entry
        // emplace keeps the first entry. If two entries name ServeSweets, both stay in the vector
        // and both stickers are refreshed, but lookups, reports and the animation use the first
        // one.
        if (!achievements_.emplace(definition.achievement, definition).second) {
            engine::Log::Warning(
                engine::Format("Duplicate achievement entry found: {0}", definition.achievement));
        }
    }
}

void AchievementManager::OnInstanceAwake() {
    IAchievements::Register(*this, *this);
}

void AchievementManager::Start() {
    // The grants come first so that the saved list reported next already holds them. An
    // achievement granted here is therefore reported twice during this start.
    GrantMissingCityAchievements();
    ReportSavedAchievements();
    FollowStatistics();
}

// followingStatistics_ turns true once FollowStatistics has found both counters. An instance that
// never got that far leaves the callback slots alone.
void AchievementManager::OnDestroy() {
    // The counters outlive the scene in the save record; their callbacks must not outlive this object.
    if (!followingStatistics_ || DataManager::GameData() == nullptr) return;
    if (auto* served = Statistics::GetCustomerServed()) served->onValueChanged = nullptr;
    if (auto* sweets = Statistics::GetSweetsServed()) sweets->onValueChanged = nullptr;
}

// Brings the achievements in line with the unlocked cities of the save record. Without a save
// record or a city database it does nothing, and a city that names no achievement is passed over.
void AchievementManager::GrantMissingCityAchievements() {
    const GameManager* game = GameManager::Instance();
    const GameDataVersion5* data = DataManager::GameData();
    const LocationDatabaseScriptableObject* cities =
        game != nullptr ? game->Settings().databases().locationDatabase : nullptr;
    if (data == nullptr || cities == nullptr) return;
    for (const LocationScriptableObject* city : cities->locations) {
        if (city == nullptr || city->unlockAchievement == Achievement::None) continue;
        const auto& unlocked = data->unlockedLocations;
        if (std::find(unlocked.begin(), unlocked.end(), city->location) == unlocked.end()) continue;
        // Checking first avoids an "already rewarded" log line and an extra report for each city
        // at every start. The unlock appends to unlockedAchievements, not to the unlockedLocations
        // list being searched.
        if (!IsAchievementUnlocked(city->unlockAchievement)) UnlockAchievement(city->unlockAchievement);
    }
}

void AchievementManager::ReportSavedAchievements() {
    const GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    // A copy: a report never changes the list, but an unlock during the loop would.
    const std::vector<Achievement> saved = data->unlockedAchievements;
    // A saved achievement that has no definition costs one warning and is not reported.
    for (Achievement achievement : saved) ReportAchievement(achievement);
}

void AchievementManager::FollowStatistics() {
    auto* served = Statistics::GetCustomerServed();
    auto* sweets = Statistics::GetSweetsServed();
    // Both counters or neither: with one missing no callback is installed, so a single flag is
    // enough for OnDestroy.
    if (served == nullptr || sweets == nullptr) return;
    followingStatistics_ = true;
    // The callbacks are stored in the counters, outside this object, so they reach it through a
    // handle that yields null once it is gone.
    engine::Handle<AchievementManager> self(this);
    // A total of 9 does nothing, 10 to 99 asks for Serve10Customer, and 100 or more asks for both.
    // Each later change asks again: at 12 nothing new is stored, but the achievement is logged and
    // reported once more. Testing with >= also catches a total that jumps over a threshold.
    served->onValueChanged = [self](uint64_t total) {
        AchievementManager* manager = self.Get();
        if (manager == nullptr || total < 10) return;
        manager->UnlockAchievement(Achievement::Serve10Customer);
        if (total >= 100) manager->UnlockAchievement(Achievement::Serve100Customer);
    };
    // The new total is ignored: any change of this counter counts as having served a sweet.
    sweets->onValueChanged = [self](uint64_t) {
        if (AchievementManager* manager = self.Get()) manager->UnlockAchievement(Achievement::ServeSweets);
    };
}

// The lookup keeps the saved list free of duplicates. Without a save record both branches are
// passed over, so nothing is stored or queued, yet the report at the end still goes out.
void AchievementManager::UnlockAchievement(Achievement achievement) {
    if (IsAchievementUnlocked(achievement)) {
        engine::Log::Info(engine::Format("Achievement already rewarded: {0}", achievement));
    } else if (GameDataVersion5* data = DataManager::GameData()) {
        engine::Log::Info(engine::Format("Achievement is unlocked: {0}", achievement));
        data->unlockedAchievements.push_back(achievement);
        // Queued until AnimateUnlockedAchievements runs; until then the sticker is drawn as locked
        // although the save record already holds the achievement.
        recentlyUnlocked_.push_back(achievement);
        AnalyticsManager::RecordEvent("achievementUnlocked", engine::Fmt::Enum(achievement));
    }
    // Reported at every request, already rewarded or not.
    ReportAchievement(achievement);
}

bool AchievementManager::IsAchievementUnlocked(Achievement achievement) const {
    const GameDataVersion5* data = DataManager::GameData();
    // Without a save record nothing counts as earned.
    if (data == nullptr) return false;
    const auto& unlocked = data->unlockedAchievements;
    return std::find(unlocked.begin(), unlocked.end(), achievement) != unlocked.end();
}

const AchievementDefinition* AchievementManager::GetAchievementDefinition(Achievement achievement) const {
    const auto it = achievements_.find(achievement);
    // Points into the map, so it stays valid until the next SetDefinitions or the end of this
    // object.
    if (it != achievements_.end()) return &it->second;
    engine::Log::Warning(engine::Format("Achievement not found in dictionary: {0}", achievement));
    return nullptr;
}

// There is no partial progress here: an achievement is reported as complete, at 100, or not at
// all.
void AchievementManager::ReportAchievement(Achievement achievement) {
    if (const AchievementDefinition* definition = GetAchievementDefinition(achievement)) {
        ReportAchievementProgress(*definition, 100);
    }
}

void AchievementManager::ReportAchievementProgress(const AchievementDefinition& definition,
                                                   int percentComplete) {
    // The answer may come after the definition has been replaced, so the callback takes its own
    // copy of the identifier.
    engine::Handle<AchievementManager> self(this);
    AskSignedIn([self, id = definition.androidAchievementID, percentComplete](bool signedIn) {
        // A report that outlived its scene is dropped; the next start reports it again.
        if (self.Get() == nullptr) return;
        if (!signedIn) {
            engine::Log::Info("Can't do Report Achievement Progress: Not Logged in");
            return;
        }
        // Keeps the percentage in the range 0 to 100: 130 is sent as 100 and -5 as 0.
        ReportAchievementProgressAndroid(id, std::clamp(percentComplete, 0, 100));
    });
}

void AchievementManager::ReportAchievementProgressAndroid(const std::string& achievementInStoreID,
                                                          int percentComplete) {
    // Built up front and copied into the callback, because the identifier is only a reference. An
    // identifier "abc" at 100 gives "abc +100"; success and failure log the same text and differ
    // in the log level.
    const std::string line = achievementInStoreID + " +" + std::to_string(percentComplete);
    engine::GameServicesClient::Current().ReportProgress(achievementInStoreID, percentComplete,
                                                         [line](bool success) {
                                                             if (success) {
                                                                 engine::Log::Info(line);
                                                             } else {
                                                                 engine::Log::Warning(line);
                                                             }
                                                         });
}

// The shadow goes with the colour: a locked sticker is a faint dark shape without one. A
// definition that has no sticker is passed over.
void AchievementManager::SetStickerLook(const AchievementDefinition& definition, bool unlocked) {
    if (definition.stickerImage == nullptr) return;
    definition.stickerImage->SetColor(unlocked ? kUnlockedColor : kLockedColor);
    if (engine::Shadow* shadow = ShadowOf(*definition.stickerImage)) shadow->SetEnabled(unlocked);
}

void AchievementManager::RefreshAchievementStickers() {
    for (const AchievementDefinition& definition : achievementDefinitions_) {
        // A fresh unlock is held back in the locked look, so the animation has something to
        // reveal.
        const bool recent = std::find(recentlyUnlocked_.begin(), recentlyUnlocked_.end(),
                                      definition.achievement) != recentlyUnlocked_.end();
        SetStickerLook(definition, IsAchievementUnlocked(definition.achievement) && !recent);
    }
}

void AchievementManager::AnimateUnlockedAchievements() {
    // One sequence carries the pops of the whole queue. Each sticker grows to 1.3 in 0.25 s; its
    // return to 1.0 is delayed by the same 0.25 s and takes 0.05 s, so it ends at 0.30 s, together
    // with the colour change of 0.3 s.
    engine::Sequence sequence = engine::Sequence::Create(*this);
    for (Achievement achievement : recentlyUnlocked_) {
        const auto it = achievements_.find(achievement);
        // Looks in the map directly, which avoids the warning of GetAchievementDefinition. An
        // achievement skipped here leaves the queue too and gets no pop later.
        if (it == achievements_.end() || it->second.stickerImage == nullptr) continue;
        engine::Image& sticker = *it->second.stickerImage;
        // Sets the starting look itself, so the pop does not depend on an earlier refresh. The
        // shadow is switched on at distance zero and slides out to (-4, -4) as the sticker
        // settles.
        sticker.SetColor(kLockedColor);
        engine::Shadow* shadow = ShadowOf(sticker);
        if (shadow != nullptr) {
            shadow->SetEnabled(true);
            shadow->SetEffectDistance({0, 0});
        }
        engine::RectTransform& rect = sticker.transform();
        sequence.Append(engine::DoScale(rect, 1.3f, 0.25f).SetEase(engine::Ease::OutCubic));
        sequence.Join(engine::DoScale(rect, 1.0f, 0.05f).SetDelay(0.25f).SetEase(engine::Ease::OutCubic));
        if (shadow != nullptr) {
            sequence.Join(engine::DoShadowOffset(*shadow, {-4, -4}, 0.05f)
                              .SetDelay(0.25f)
                              .SetEase(engine::Ease::OutQuad));
        }
        sequence.Join(engine::DoColor(sticker, kUnlockedColor, 0.3f).SetEase(engine::Ease::OutBack));
    }
    // Emptied at once, not when the sequence ends. A second call finds nothing to animate, and a
    // refresh from now on draws these stickers as earned.
    recentlyUnlocked_.clear();
}

void AchievementManager::OpenAchievements() {
    // Tested before the sign-in check, so a player who is offline gets the connection warning and
    // no sign-in check is made.
    if (!engine::Platform::Current().InternetReachable()) {
        WarnNoConnection();
        return;
    }
    // Captures nothing, so a late answer does not depend on this object still existing.
    AskSignedIn([](bool signedIn) {
        if (signedIn) {
            engine::GameServicesClient::Current().ShowAchievements();
        } else {
            WarnNotLoggedIn();
        }
    });
}

void AchievementManager::WarnNoConnection() {
    engine::Log::Warning(
        "[AchievementManager] User notifier not wired. Pending message: WarningMesseges/NO_CONNECTION_WARN");
}

void AchievementManager::WarnNotLoggedIn() {
    engine::Log::Warning(
        "[AchievementManager] User notifier not wired. Pending message: not signed in to platform service");
}

}  // namespace game
