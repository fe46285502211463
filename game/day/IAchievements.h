#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/foundation/types/Achievement.h"

namespace game {

// What play asks of the achievements (which live above this folder): an unlock when a game event earns
// one (a served customer, a city or an item unlocked, a failed drink served), and the stickers of the
// end-of-day panel. The scene's achievement manager registers itself; without one every call is a no-op.
class IAchievements {
public:
    virtual ~IAchievements() = default;

    virtual void UnlockAchievement(Achievement achievement) = 0;
    virtual bool IsAchievementUnlocked(Achievement achievement) const = 0;
    // The end-of-day panel as it opens: the stickers of new achievements start locked.
    virtual void RefreshAchievementStickers() = 0;
    // The end-of-day panel after its totals: the new stickers pop one after another.
    virtual void AnimateUnlockedAchievements() = 0;

    // The registered achievements, or nullptr (also once their owner was destroyed).
    static IAchievements* Current();
    // Registers `achievements`, which lives as long as `owner`.
    static void Register(engine::Component& owner, IAchievements& achievements);
    // UnlockAchievement on the registered achievements, when there are any.
    static void Unlock(Achievement achievement);

private:
    static inline engine::Handle<engine::Component> owner_;
    static inline IAchievements* current_ = nullptr;
};

}  // namespace game
