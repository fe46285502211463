/*
 * Filters the pool against the presets already drawn, picks one of the rest at random and
 * remembers it for later draws.
 */
#include "game/customers/PresetBag.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {

const CustomerPresetScriptableObject* PresetBag::Draw(const Presets& pool) {
    if (pool.empty()) return nullptr;
    Presets remaining;
    for (const CustomerPresetScriptableObject* preset : pool) {
        if (std::find(drawn_.begin(), drawn_.end(), preset) == drawn_.end()) remaining.push_back(preset);
    }
    if (remaining.empty()) {
        // Forgets every drawn preset, including those outside this pool.
        drawn_.clear();
        remaining = pool;
    }
    const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(remaining.size())));
    drawn_.push_back(remaining[index]);
    return remaining[index];
}

}  // namespace game
