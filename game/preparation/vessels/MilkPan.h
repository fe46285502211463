#pragma once
// The table's milk vessel, the kettle's twin. Milk from a milk source fills it to three pours at once, or
// the samovar's tap fills it with hot water; on the gas stove it opens the milk heating game and keeps
// the result (perfect or foamy milk) as its heat, which it hands to every cup it pours into. While it
// pours, its level drains over five seconds; after the third pour it is empty and dirty until washed.
// What it shares with the kettle (pours, the tap, the ring, the tilt, the returns) is FillableVessel's.
//
// A result reaches only the pan that opened the game, and only while it still holds the contents it had
// then: a pan reset meanwhile ignores it, and a reset cancels the pan's own running game (never another
// pan's).
#include <cstdint>

#include "engine/tween/Tween.h"
#include "game/preparation/vessels/FillableVessel.h"

namespace engine {
class Image;
}

namespace game {

class MilkPan : public FillableVessel {
public:
    static constexpr const char* kTag = "MilkPan";
    static constexpr float kDrainSeconds = 5.0f;
    // The heat every milk-pan result writes: always perfectly heated, judged by its foam.
    static constexpr float kHeat = 0.7f;
    static constexpr float kHeatZoneMin = 0.6f;
    static constexpr float kHeatZoneMax = 0.8f;

    MilkPan();

    engine::Image* milkpotBack = nullptr;  // upright again on every return
    engine::Image* milkpotBody = nullptr;
    float foamAmount = 0;  // the last result: 0 perfect, 1 foamy

    bool AddIngredient(Ingredient ingredient) override;
    void StopPouring() override;
    void ResetState() override;
    bool IsHeatingNow() const override;
    // Its heating game runs or is on its way to hand over the result.
    bool AwaitsHeat() const { return heatingGame_ != 0; }
    bool IsDraining() const { return liquidDrainTween.IsActive(); }

protected:
    void Start() override;

    Container LogContainer() const override { return Container::MilkPan; }
    Container OwnContainer() const override { return Container::MilkPan; }
    std::string_view SessionName() const override { return "milkpan"; }
    bool TakesIngredientsHere() const override;
    bool CanPourInto(Zimbrel& cup) override;
    void HandReadingTo(Zimbrel& cup) override;
    void StartPourAnimation() override;
    void OnDroppedOnVesselPlace(ItemSlot& slot) override;
    engine::Image* UprightPicture() const override { return milkpotBack; }
    engine::Vector3 ReturnScale() const override { return {normalScale, normalScale, 1}; }
    bool FliesBackDuringShakeTail() const override { return true; }

private:
    void DropOnTap(ItemSlot& slot);
    void DropOnStove(ItemSlot& slot);
    void FillWithMilk();
    void HandToMiniGame();
    void ReceiveHeat(uint64_t contents, float foam);

    engine::Tween liquidDrainTween;
    uint64_t contents_ = 1;     // changes at every reset: a result for older contents is ignored
    uint64_t heatingGame_ = 0;  // the number of the game it opened, while that game is its own
};

}  // namespace game
