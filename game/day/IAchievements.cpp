/*
 * Keeps one registered achievements object beside a handle to its owner; once the owner is gone,
 * Current gives nullptr and Unlock does nothing.
 */
#include "game/day/IAchievements.h"

namespace game {

IAchievements* IAchievements::Current() {
    return owner_ ? current_ : nullptr;
}

void IAchievements::Register(engine::Component& owner, IAchievements& achievements) {
    owner_ = engine::Handle<engine::Component>(&owner);
    current_ = &achievements;
}

void IAchievements::Unlock(Achievement achievement) {
    if (IAchievements* achievements = Current()) achievements->UnlockAchievement(achievement);
}

}  // namespace game
