#pragma once
// What the kettle and the milk pan share beyond the pour hand-over: a liquid that lasts a number of pours,
// filled at the samovar's tap (a fill dragged away keeps what it reached and resumes when the vessel flies
// back to the tap) and drawn as a level; after the last pour the vessel is empty and dirty, its refill
// marker pulses and nothing goes in until it is washed or reset. Also the ring of ingredient icons (open
// while an ingredient that may go in is carried), the refusal of primary ingredients once heated, the
// tilt over a cup, a press that ends its pour, and a drop on a place a vessel never rests on (it goes back
// to its shelf). How a vessel heats, and what it hands to a cup, stays with the vessel.
#include <cstdint>
#include <vector>

#include "engine/core/ListenerList.h"
#include "engine/core/Vector2.h"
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
                       public engine::IPointerDownHandler,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler {
public:
    enum class IngredientListState : int32_t { Closed = 0, Open = 1 };

    static constexpr float kSecondsToFill = 1.4f;  // from empty to full at the tap
    static constexpr float kPulseSeconds = 0.35f;

    FillableVessel();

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
    engine::Vector2 pouringAnimationOffset{117, 136};  // where it stands over a cup while it pours

    // Takes one unit of an ingredient (its log entry, colour and icons); false when refused, with the
    // reason written to the log.
    virtual bool AddIngredient(Ingredient ingredient) = 0;

    // The last pour was used and it has not been washed or reset since.
    bool IsEmptyAndDirty() const;
    // Its log holds an ingredient of the liquid form (hot water, milk).
    bool HoldsLiquid() const;
    // The tap fill: from the amount reached to full; nothing once a fill has completed.
    void StartWaterFillAnimation();
    void StopWaterFillAnimation();
    bool IsFillingAtTap() const { return waterFillSequence.IsActive(); }
    // The refill marker's endless pulse: built once, bound to the marker so that no reset can stop it
    // half way and leave the marker enlarged.
    const engine::Sequence& RefillPulse() const { return refillPulse_; }

    // Its side of a pour has ended: upright again, back to its slot, one pour used.
    virtual void StopPouring();
    // Back to the pool when nothing is left to pour, or when forced.
    void Reset(bool force);
    // Its heat is on now (the flames of its stove burn).
    virtual bool IsHeatingNow() const { return false; }

    void SetIngredientListState(IngredientListState state, bool isImmediate);
    IngredientListState ingredientListState() const { return _ingredientListState; }

    // A press ends its running pour.
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- what a vessel adds
    virtual Container OwnContainer() const = 0;
    // A drop on the tap or a heating place that took the vessel.
    virtual void OnDroppedOnVesselPlace(ItemSlot& slot) = 0;
    // Its own conditions for the ring to open (not while pouring or heating).
    virtual bool CanOpenIngredientList() const;
    // After the last pour was used.
    virtual void OnEmptied() {}
    // Whether it takes ingredients where it stands now.
    virtual bool TakesIngredientsHere() const;
    // After a press has ended its pour (the kettle comes off the heat).
    virtual void OnPressed() {}
    // An ingredient that may go into it was picked up or put down somewhere; the ring opens and closes.
    virtual void OnOwnIngredientPicked(const IngredientScriptableObject& ingredient) { (void)ingredient; }
    virtual void OnOwnIngredientDropped() { CloseIngredientList(false); }
    // The picture that turns upright again on every return.
    virtual engine::Image* UprightPicture() const = 0;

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
    engine::Tween AnimateLiquid();
    // The liquid's anchored y for a number of pours left.
    float LiquidYFor(float pours) const;
    // One pour used: at the last one the vessel is empty and dirty.
    void ConsumeLiquid();
    // The shared part of every reset: drag state, fill, level, marker, ring, log.
    void ResetFillState();

    bool HasPoursLeft() const override { return pourAmount > 0; }
    bool RefusesOccupiedSlotOnReturn() const override { return true; }
    void OnBackInSlot(ItemSlot& slot) override;
    void OnDroppedOnPlace(ItemSlot& slot, engine::Object* under) override;
    void OnPourEnded() override { StopPouring(); }
    void StartPourAnimation() override;
    void BeforeDragBegins() override;
    void JoinReturnSteps() override;
    void OpenIngredientList() override { SetIngredientListState(IngredientListState::Open, false); }
    void CloseIngredientList(bool immediate) override {
        SetIngredientListState(IngredientListState::Closed, immediate);
    }

    engine::Sequence waterFillSequence;
    engine::Sequence pouringSequence;

private:
    void StopFillSoundAndWater();
    void EvaluateContents();
    void HandleIngredientPicked(const IngredientScriptableObject* ingredient);
    void HandleIngredientDropped(const IngredientScriptableObject* ingredient);

    engine::Sequence refillPulse_;
    engine::Tween levelTween_;
    engine::Tween colorTween_;
    engine::Tween ingredientListOpenTween;
    IngredientListState _ingredientListState = IngredientListState::Closed;
    engine::ListenerId picked_ = 0;
    engine::ListenerId dropped_ = 0;
};

}  // namespace game
