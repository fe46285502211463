#pragma once
// The crowd behind the counter, the other half of the customer manager. It owns two layers of standing
// places (the front one, whose members can step forward into a freed counter slot, and the rear one that
// only fills the street), the members standing there with their pop-in, idle bob and leave animations,
// and the crowd's size over the day (a bell curve) and over the city's fifteen days (a ramp). The manager
// runs the spawn loop and chooses every member's look; the crowd asks it for looks and for the customer a
// promoted member becomes.
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/foundation/catalogue/CustomerDatabaseScriptableObject.h"

namespace engine {
class Image;
struct Prefab;
}  // namespace engine

namespace game {

class CustomerManager;

class BackgroundCrowd {
public:
    static constexpr int kLayers = 2;

    struct CrowdLayerConfig {
        std::vector<engine::Object*> anchors;         // a member stands as a child of its anchor
        engine::Color tint = engine::Color::white();  // its alpha is not used
        float baseScale = 0.85f;
        float depthOffset = 0;  // how far behind the counter (depth 0) the layer stands
    };

    struct CrowdCustomer {
        engine::Handle<engine::Object> object;
        engine::Image* image = nullptr;
        CustomerAppearance appearance;
        engine::Tween idleSequence;
        float baseScale = 1;
    };

    explicit BackgroundCrowd(CustomerManager& manager) : manager_(manager) {}

    const engine::Prefab* crowdCustomerPrefab = nullptr;  // an image; templates outlive the pool
    CrowdLayerConfig crowdLayer1;                         // front
    CrowdLayerConfig crowdLayer2;                         // rear
    float crowdAnchorXJitter = 30;
    int closestCandidatesPoolSize = 2;
    int densityRampStartDay = 1;
    int densityRampEndDay = 15;
    int crowdDensityMin = 5;
    int crowdDensityMax = 10;
    float crowdLeaveStaggerDelay = 0.2f;
    float crowdLeaveDuration = 0.5f;
    float crowdIdleYOffsetPixels = 2;
    float crowdIdleHalfPeriodSeconds = 1;

    // How many members the two layers should hold together now.
    int GetTargetCrowdDensity() const;
    // The target for a city day and a clock time, minutes into the day, between the day's start and end.
    int TargetDensity(int cityDay, int minutes, int dayStartMinutes, int dayEndMinutes) const;
    // Members standing in a layer (0 front, 1 rear).
    int CountOccupants(int layer) const;
    // Adds one member: the front layer first up to the target, the rest at the rear.
    void SpawnCustomerIntoEmptyAnchor();
    // True when a front member nearest to the freed slot stepped forward and became its customer.
    bool TryPromoteCrowdAppearanceToSlot(int slotIndex);
    // The day is over: every member walks away, front layer first, one after another.
    void StartCrowdLeaveSequence();
    // A day's reset: every member, leaving ones too, goes back to the pool at once.
    void ClearCrowd();
    // True when a member of either layer wears the preset.
    bool IsPresetInUse(const CustomerPresetScriptableObject* preset) const;

    // The member standing at an anchor of a layer, or nullptr.
    const CrowdCustomer* Occupant(int layer, size_t anchor) const;

private:
    using Occupants = std::vector<std::optional<CrowdCustomer>>;

    CrowdLayerConfig& Layer(int layer) { return layer == 0 ? crowdLayer1 : crowdLayer2; }
    Occupants& OccupantsOf(int layer) { return layer == 0 ? layer1Occupants_ : layer2Occupants_; }
    const Occupants& OccupantsOf(int layer) const { return layer == 0 ? layer1Occupants_ : layer2Occupants_; }
    void SizeOccupantLists();
    void BuildParentCache();
    // A random empty entry of the layer, or -1.
    int RandomEmptyAnchor(int layer) const;
    bool AddAt(int layer, size_t anchor);
    void PlayCrowdPopupAnimation(CrowdCustomer& member);
    void StartCrowdIdleAnimation(CrowdCustomer& member);
    // Empties the entry; the member leaves after the delay and goes back to the pool.
    void Leave(CrowdCustomer member, float delay);
    static void ReturnToPool(engine::Object* object);

    CustomerManager& manager_;
    Occupants layer1Occupants_;
    Occupants layer2Occupants_;
    std::vector<int> layer1ParentForCqSlot_;
    bool cacheBuilt_ = false;
    std::vector<engine::Handle<engine::Object>> leaving_;  // on their way out, not yet back in the pool
};

}  // namespace game
