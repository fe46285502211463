#pragma once
// What the kettle and the milk pan share beyond the pour hand-over: a liquid that lasts a number of pours,
// filled at the samovar's tap (a fill dragged away keeps what it reached and resumes when the vessel flies
// back to the tap) and drawn as a level; after the last pour the vessel is empty and dirty, its refill
// marker pulses and nothing goes in until it is washed or reset. Also the ring of ingredient icons, the
// refusal of primary ingredients once heated, and a drop on a place a vessel never rests on (it goes back
// to its shelf). How a vessel heats, and what it hands to a cup, stays with the vessel.
#include <cstdint>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/foundation/types/Ingredient.h"
#include "game/preparation/vessels/PouringVessel.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class IngredientScriptableObject;

class FillableVessel : public PouringVessel,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler {
public:
    enum class IngredientListState : int32_t { Closed = 0, Open = 1 };

    static constexpr float kSecondsToFill = 1.4f;  // from empty to full at the tap
    static constexpr float kPulseSeconds = 0.35f;

    engine::Image* liquidImage = nullptr;
    engine::Object* requireRefillIndicator = nullptr;  // the "empty and dirty" marker
    engine::CanvasGroup* rectTransformIngredientRadialGroup = nullptr;
    std::vector<engine::Image*> ingredientImages;  // each inside its own holder object
    int32_t maxPourCountBeforeRefill = 3;
    float pourAmount = 0;  // pours left; fractional while filling
    float anchorPosStartPercentage = 0.25f;
    float anchorPosEndPercentage = 1.0f;
    bool hasFilledToTop = false;
    bool isPouring = false;  // tilted over a cup
    float liquidColorSeconds = 0.4f;

    // Takes one unit of an ingredient (its log entry, colour and icons); false when refused, with the
    // reason written to the log.
    virtual bool AddIngredient(Ingredient ingredient) = 0;

    // The last pour was used and it has not been washed or reset since.
    bool IsEmptyAndDirty() const;
    // The tap fill: from the amount reached to full; nothing once a fill has completed.
    void StartWaterFillAnimation();
    void StopWaterFillAnimation();
    bool IsFillingAtTap() const { return waterFillSequence.IsActive(); }
    // The refill marker's endless pulse: built once, bound to the marker so that no reset can stop it
    // half way and leave the marker enlarged.
    const engine::Sequence& RefillPulse() const { return refillPulse_; }

    // Its side of a pour has ended: upright again, back to its slot, one pour used.
    virtual void StopPouring();

    void SetIngredientListState(IngredientListState state, bool isImmediate);
    IngredientListState ingredientListState() const { return _ingredientListState; }

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

protected:
    void Start() override;

    // ---- what a vessel adds
    virtual Container OwnContainer() const = 0;
    // A drop on the tap or a heating place that took the vessel.
    virtual void OnDroppedOnVesselPlace(ItemSlot& slot) = 0;
    // Its own conditions for the ring to open (not while pouring or heating).
    virtual bool CanOpenIngredientList() const;
    // After the last pour was used.
    virtual void OnEmptied() {}

    // The shared refusals of an ingredient (not allowed in this vessel, dirty, primary after heating),
    // each written to the log; the record, or null when refused.
    const IngredientScriptableObject* AdmitIngredient(Ingredient ingredient) const;
    // Whether the state rule lets the ingredient in (no primary ingredient once heated).
    bool IsIngredientAllowedInDependingOnItemState(const IngredientScriptableObject& record,
                                                   bool writeLog) const;
    // Takes it: contents, log, liquid colour, icons.
    void TakeIngredient(Ingredient ingredient);
    // The level of the liquid for the pours left, at once or over 0.2 s.
    void UpdateLiquidAmount();
    void AnimateLiquid();
    // One pour used: at the last one the vessel is empty and dirty.
    void ConsumeLiquid();
    // The shared part of every reset: drag state, fill, level, marker, ring, log.
    void ResetFillState();

    bool HasPoursLeft() const override { return pourAmount > 0; }
    bool RefusesOccupiedSlotOnReturn() const override { return true; }
    void OnBackInSlot(ItemSlot& slot) override;
    void OnDroppedOnPlace(ItemSlot& slot, engine::Object* under) override;
    void OnPourEnded() override { StopPouring(); }
    void OpenIngredientList() override { SetIngredientListState(IngredientListState::Open, false); }
    void CloseIngredientList(bool immediate) override {
        SetIngredientListState(IngredientListState::Closed, immediate);
    }

    engine::Sequence waterFillSequence;
    engine::Sequence pouringSequence;

private:
    float LiquidY() const;
    void StopFillSoundAndWater();
    void EvaluateContents();

    engine::Sequence refillPulse_;
    engine::Tween levelTween_;
    engine::Tween colorTween_;
    engine::Tween ingredientListOpenTween;
    IngredientListState _ingredientListState = IngredientListState::Closed;
};

}  // namespace game
