#pragma once
// A no-repeat bag of customer presets: each draw picks uniformly among the pool's presets that have not
// come out yet, so nobody comes back until the whole pool has been seen; then the bag empties and starts
// over. It lives as long as its owner, across days and cities.
#include <vector>

namespace game {

struct CustomerPresetScriptableObject;

class PresetBag {
public:
    using Presets = std::vector<const CustomerPresetScriptableObject*>;

    // A preset of the pool not yet drawn (the bag empties first when every one was); nullptr for an
    // empty pool.
    const CustomerPresetScriptableObject* Draw(const Presets& pool);
    const Presets& drawn() const { return drawn_; }
    void Clear() { drawn_.clear(); }

private:
    Presets drawn_;
};

}  // namespace game
