#pragma once
// The drag-and-drop protocol that every draggable vessel of the table follows (the cups, the kettle, the
// milk pan): the single drag lock, lifting the item into the item layer, following the pointer,
// the drop on each kind of slot, and the three ways back: to the slot it came from (with or without the
// rejection shake), shaken back to its shelf and into the pool, or straight into the pool. A vessel states
// only what it decides differently, through the hooks below; everything else is decided here, once.
//
// A drag that begins while the item still flies back from an earlier drop first completes that return,
// so the item is never on its way to two places; a disable or a reset during a drag frees the lock and
// puts out what the drag lit (the end-drag never arrives at an inactive or reset object).
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/EventHandlers.h"
#include "game/foundation/types/Container.h"
#include "game/foundation/types/SoundType.h"
#include "game/preparation/items/IResettable.h"
#include "game/preparation/items/Item.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class ItemSlot;
class PreparationTable;

class DraggableVessel : public Item,
                        public IResettable,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    static constexpr engine::Color kRejectTint{1, 0.75f, 0.75f, 1};
    static constexpr float kShakeSeconds = 0.16f;
    static constexpr float kTintSeconds = 0.08f;

    // Authored per template.
    engine::Image* dragZoneImage = nullptr;  // catches the pointer for dragging
    std::vector<engine::Image*> bodyImages;  // tinted by the rejection shake
    engine::CanvasGroup* canvasGroup = nullptr;
    float shelfScale = 0.7f;
    float normalScale = 1.0f;
    float dragScale = 1.25f;
    float returnToSlotSeconds = 0.5f;
    SoundType pickUpSound = SoundType::ZimbrelPickUp;
    SoundType putDownSound = SoundType::ZimbrelPutDown;
    SoundType rejectSound = SoundType::ZimbrelReject;

    void OnBeginDrag(engine::PointerEventData& data) final;
    void OnDrag(engine::PointerEventData& data) final;
    void OnEndDrag(engine::PointerEventData& data) final;

    // ---- the ways back
    void GoBackToOriginalPlaceBeforeDrag(bool shakeBeforeGoingBack);
    void ShakeThenReturnToPool();
    void ReturnToPool();

    ItemSlot* SlotBeforeDrag() const { return _slotBeforeDrag.Get(); }
    // A return to the slot or to the pool is under way.
    bool IsReturning() const { return animationSequence.IsActive(); }
    engine::Sequence& ReturnSequence() { return animationSequence; }

protected:
    void OnDisable() override;

    // ---- what a vessel decides
    // The kind written into its log when it is put on a preparation slot.
    virtual Container LogContainer() const = 0;
    // Whether it holds anything (an empty item dropped on a shelf goes back to the pool).
    virtual bool HasContents() const = 0;
    // Right after the lock is taken, before anything moves (a vessel ends its running pour here).
    virtual void BeforeDragBegins() {}
    // After the shared begin (order cards, detaching from the samovar...).
    virtual void OnDragBegan() {}
    virtual void OnDragMoved(engine::PointerEventData&) {}
    // The drag is over, dropped or cut short: undo what OnDragBegan brought out.
    virtual void OnDragEnded() {}
    // The slot a drop under the pointer lands on; by default the one on the object itself.
    virtual ItemSlot* DropSlotUnder(engine::Object* under);
    // A drop on a samovar, heating or serving place that took the item.
    virtual void OnDroppedOnPlace(ItemSlot&, engine::Object*) {}
    // A drop where no slot is under the pointer; by default the item goes back where it was.
    virtual void OnDroppedOnNothing(engine::Object*) { GoBackToOriginalPlaceBeforeDrag(false); }
    // The kettle and milk pan refuse a slot whose object already holds something when they fly back.
    virtual bool RefusesOccupiedSlotOnReturn() const { return false; }
    // Joined to the flight of every return (a vessel that tilts turns upright again).
    virtual void JoinReturnSteps() {}
    // The scale it flies back to its slot at (the one it had when the drag began).
    virtual engine::Vector3 ReturnScale() const { return scaleBeforeDrag; }
    // Whether the flight back to its slot starts with the second half of the shake instead of after it.
    virtual bool FliesBackDuringShakeTail() const { return false; }
    // Back in its slot at the end of a return to it.
    virtual void OnBackInSlot(ItemSlot&) {}
    virtual void OpenIngredientList() {}
    virtual void CloseIngredientList(bool immediate) { (void)immediate; }

    // The shared part of ResetState: lock, slot and tweens freed, off screen at shelf scale, in storage.
    void ResetDragState();
    // The rejection shake on the running sequence: tint, shake, tint back, with the reject sound.
    void AppendRejectionShake();
    // Puts the item under `parent` at the slot's offset for it, at normal scale, catching the pointer.
    void SnapOnto(ItemSlot& slot, engine::Object& parent);
    // Snaps it onto a preparation slot and logs it there.
    void PutDownInPreparationSlot(ItemSlot& slot, engine::Object& parent);
    // Starts a fresh return sequence and lifts the item into the item layer; the point is `world` there.
    engine::Vector3 BeginReturn(engine::Vector3 world, bool shake);
    // The end of a return to the slot before drag: under the slot at its offset, back in it.
    void SnapBackToOriginalSlot();
    void SetCatchesPointer(bool catches);
    void SetBodyColor(engine::Color color);
    engine::Object* ItemLayer() const;

    engine::Handle<ItemSlot> _slotBeforeDrag;
    engine::Vector3 scaleBeforeDrag = engine::Vector3::one();
    engine::Sequence animationSequence;

private:
    // What every end of a drag shares: highlights and washing door put out, then OnDragEnded.
    void EndDragEffects(PreparationTable& table);
    void FollowPointer();
    void DropOn(ItemSlot& slot, engine::Object* under);
};

}  // namespace game
