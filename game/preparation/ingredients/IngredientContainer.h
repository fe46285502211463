#pragma once
// An ingredient jar of the table: a number of units, drawn as contents that slide down as the jar
// empties, with one draggable clump of its ingredient lying on top while units are left. An empty jar
// pulses its indicator; a tap refills it, charged at once for the whole jar, over a short animation. The
// end of the day tops every jar in play up to full and charges what was missing. The jar keeps track of
// its one live clump, so no refill or top-up ever lays out a second one.
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "game/day/ISupplyContainer.h"
#include "game/foundation/types/Ingredient.h"
#include "game/preparation/items/Item.h"

namespace engine {
class Image;
struct Prefab;
}  // namespace engine

namespace game {

class IngredientClump;
class IngredientScriptableObject;

class IngredientContainer : public Item, public engine::IPointerClickHandler, public ISupplyContainer {
public:
    Ingredient ingredient = Ingredient::HotWater;
    engine::Image* ingredientImage = nullptr;  // the contents
    int32_t maxIngredientAmount = 10;
    int32_t ingredientAmount = 10;
    const engine::Prefab* ingredientClumpPrefab = nullptr;  // must outlive the pool
    float refillDuration = 0;
    engine::Image* refillProgressBarImage = nullptr;  // filled
    engine::Object* refillProgressBackground = nullptr;
    engine::Image* refillIndicatorImage = nullptr;  // shown while empty
    float anchorPosStartPercentage = 0.25f;
    float anchorPosEndPercentage = 1.0f;
    float ingredientNormalScale = 1.0f;
    float ingredientDragScale = 1.25f;
    float ingredientDragScaleCentimeter = 1.5f;

    const IngredientScriptableObject* ingredientScriptableObject = nullptr;
    float refillTimer = 0;

    Ingredient GetIngredient() const { return ingredient; }
    bool HasUnits() const { return ingredientAmount > 0; }
    bool IsRefilling() const { return refillSequence.IsActive(); }
    IngredientClump* LiveClump() const { return clump_.Get(); }

    // Takes units; with too few left nothing changes ("Not enough ingredient") and it is false.
    bool UseIngredient(int32_t amount);
    // The tap: an empty jar that is not refilling is charged for the whole jar and fills.
    void RefillUntilFull();
    // The end of a day: full again, charged for what was missing (a running refill was paid already).
    void RefillOffscreen() override;
    bool IsInPlay() const override { return gameObject().activeInHierarchy(); }
    // A clump's drag has ended: it goes back to the pool and a fresh one is laid out while units are left.
    void ReturnIngredientClump(IngredientClump& clump);
    // The contents' height for the units held, over 0.2 s.
    void Refresh();

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Start() override;

private:
    // Lays out a clump unless one is alive already (it may still be flying back).
    void CreateIngredientClump();
    float CostOfOneUnit() const;
    engine::Vector2 ChargePosition() const;
    void PulseEmptyIndicator();
    void ShowRefillProgress(bool shown);

    engine::Handle<IngredientClump> clump_;
    engine::Tween refillSequence;
    engine::Tween contentsTween_;
    engine::Sequence indicatorPulse_;
};

}  // namespace game
