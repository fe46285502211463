#pragma once
// The table's tea vessel. Filled with hot water at the samovar's tap, it takes tea leaves and other
// ingredients, heats once on the samovar top or a gas stove while its own gauge rises (puffs of steam that
// speed up and darken past the zone, a star when taken off inside it), and pours three times into cups,
// tilted over each; then it is empty and dirty until it goes into the washing cabinet. It drags with the
// table's shared protocol and keeps what the milk pan shares with it in FillableVessel; what is its own
// (the lid, the heat, the tilt, the washing tutorial) is here.
#include <vector>

#include "engine/tween/Sequence.h"
#include "game/preparation/vessels/FillableVessel.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace game {

class HeatingGauge;

class Kettle : public FillableVessel {
public:
    static constexpr engine::Color kOverheatedPuffs{0.2f, 0.2f, 0.2f, 1};
    static constexpr float kPuffFrameSeconds = 0.25f;
    static constexpr const char* kTag = "Kettle";

    Kettle();

    engine::Image* image = nullptr;  // the kettle picture, upright again on every return
    engine::Image* kettleLid = nullptr;
    engine::Image* kettleBody = nullptr;
    engine::Image* boilingPuffsImage = nullptr;
    engine::Image* starImage = nullptr;  // with a canvas group
    std::vector<const engine::Sprite*> boilingPuffsSprites;
    bool isOnStove = false;
    float heatingSpeed = 0.2f;  // gauge units per second
    HeatingGauge* heatingGauge = nullptr;

    bool AddIngredient(Ingredient ingredient) override;
    void OpenLid();
    void CloseLid();
    bool IsLidOpen() const;
    void ResetState() override;
    bool IsPuffing() const { return boilSequence.IsActive(); }
    bool IsHeatingNow() const override { return isOnStove; }

protected:
    void Start() override;
    void Update() override;

    Container LogContainer() const override { return Container::Kettle; }
    Container OwnContainer() const override { return Container::Kettle; }
    std::string_view SessionName() const override { return "kettle"; }
    bool CanPourInto(Zimbrel& cup) override;
    void HandReadingTo(Zimbrel& cup) override;
    void OnSettledOnCup() override { CloseLid(); }
    void BeforeDragBegins() override;
    void OnDroppedOnVesselPlace(ItemSlot& slot) override;
    bool CanOpenIngredientList() const override;
    void OnEmptied() override;
    void OnPressed() override;
    void OnOwnIngredientPicked(const IngredientScriptableObject& ingredient) override;
    void OnOwnIngredientDropped() override { CloseLid(); }
    engine::Image* UprightPicture() const override { return image; }

private:
    void DropOnTap(ItemSlot& slot);
    void DropOnHeat(ItemSlot& slot);
    void PutOnStove();
    void RemoveFromStove();
    void StartPuffAnimation();
    void StopPuffAnimation();
    void StarAnimation();
    bool IsOnHeatingPlace() const;

    engine::Sequence boilSequence;
    engine::Sequence starSequence;
    bool stopPuffsAtCycleEnd_ = false;
};

}  // namespace game
