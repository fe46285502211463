#pragma once
// The crowd that stands behind the counter, out of which customers step forward.
// Still missing: its two layers of members, their density, looks and animations. This stand-in holds
// nobody, so no member steps forward into a free slot and the crowd never grows; the spawner's calls
// into it are already in place.
namespace game {

struct CustomerPresetScriptableObject;

class BackgroundCrowd {
public:
    static constexpr int kLayers = 2;

    // True when a crowd member stepped into the counter slot and became its customer.
    bool TryPromoteCrowdAppearanceToSlot(int /*slotIndex*/) { return false; }
    // How many members the two layers should hold together.
    int GetTargetCrowdDensity() const { return 0; }
    int CountOccupants(int /*layer*/) const { return 0; }
    // Adds one member to a free place of a layer.
    void SpawnCustomerIntoEmptyAnchor() {}
    // The day is over: every member walks away.
    void StartCrowdLeaveSequence() {}
    // Forgets every member (a day's reset).
    void ClearOccupants() {}
    // True when a member of either layer wears the preset.
    bool IsPresetInUse(const CustomerPresetScriptableObject* /*preset*/) const { return false; }
};

}  // namespace game
