#pragma once
// What the table's two ways of handing out an ingredient share (a jar's clump, a source dragged itself):
// the drag with the table's lock, lifted into a layer above the table and enlarged (by a size in
// centimetres on a touchscreen), the offer to the vessel or cup under the pointer, told apart by its tag,
// and the three ways back to where it lay: after a use, with the rejection shake, or plainly. A supply
// charge always goes through the cash operations and adds to the day's supply cost.
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/EventHandlers.h"
#include "game/foundation/types/Ingredient.h"
#include "game/foundation/types/SoundType.h"
#include "game/preparation/items/Item.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class IngredientScriptableObject;

class IngredientSource : public Item,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    // Without a density from the platform: 96 dots per inch.
    static constexpr float kDefaultPixelsPerCentimeter = 37.795277f;

    Ingredient ingredient = Ingredient::BlackTeaLeaves;
    engine::Image* image = nullptr;  // the picture; also what catches the pointer
    engine::CanvasGroup* canvasGroup = nullptr;
    float normalScale = 1.0f;
    float dragScale = 1.25f;
    float dragScaleCentimeter = 1.5f;
    float normalAlpha = 1.0f;
    float dragAlpha = 1.0f;
    const IngredientScriptableObject* ingredientScriptableObject = nullptr;

    static float PixelsPerCentimeter();
    static float ConvertCentimeterToPixels(float centimeters);
    // An always-attempted charge of the table's supplies: the cash display shows it whether or not the
    // cash covered it, and the day's supply cost grows by the whole amount.
    static void ChargeSupply(float amount, engine::Vector2 at, engine::Object* parent);

    void OnBeginDrag(engine::PointerEventData& data) final;
    void OnDrag(engine::PointerEventData& data) final;
    void OnEndDrag(engine::PointerEventData& data) final;

    bool IsReturning() const { return animationSequence.IsActive(); }

protected:
    enum class Offer { Taken, Refused, NotAVessel };

    void Start() override;
    void OnDisable() override;

    // ---- what a source decides
    // The layer it is lifted into while dragged and flying back.
    virtual engine::Object* DragLayer() const = 0;
    virtual SoundType PickUpSound() const { return SoundType::TeaSpoonPickUp; }
    virtual SoundType RejectSound() const { return SoundType::TeaSpoonReject; }
    // Before the scale tween starts, with the drag scale chosen.
    virtual void OnDragBegan(float scale) { (void)scale; }
    virtual void OnDragMoved(engine::PointerEventData&) {}
    virtual void OnDropped(engine::Object* under, engine::Vector2 pointer) = 0;
    // The end of every way back, under its old parent again.
    virtual void OnReturned() {}

    // Offers the ingredient to the vessel or cup named by the object's tag. `checkVesselAllowed`: the
    // catalogue must let it into a kettle or milk pan too (a cup is always asked). An object tagged as a
    // vessel without one is refused with a warning. A serving tray refuses when `trayRefuses`.
    Offer OfferToVessel(engine::Object& under, bool checkVesselAllowed, bool trayRefuses) const;
    // Back where it lay: after a use (drop), with the rejection shake, or plainly.
    void GoBackToOriginalPlace(bool drop, bool shake);

    engine::Handle<engine::Object> parentBeforeDrag;
    int siblingIndexBeforeDrag = 0;
    engine::Vector3 positionBeforeDrag;
    engine::Sequence animationSequence;

private:
    float ChosenDragScale() const;
    void FollowPointer();
    void SetCatchesPointer(bool catches);
    void FinishReturn();
};

}  // namespace game
