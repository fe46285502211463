/*
 * Carries a vessel between slots, the washing place and the object pool. A drag takes the table's
 * lock, remembers the slot the vessel came from and moves it into the item layer. When the drag
 * ends, the slot under the pointer decides whether the vessel is put down, pooled or sent back.
 * The ways back start in BeginReturn, share one sequence and end in a callback that snaps the
 * vessel into its old slot or hands it to the pool.
 */
#include "game/preparation/items/DraggableVessel.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/day/GameManager.h"
#include "game/foundation/runtime/ObjectPoolingManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/preparation/items/ItemSlot.h"
#include "game/preparation/items/PointerPosition.h"
#include "game/preparation/items/PreparationTable.h"

namespace game {

namespace {

void Play(SoundType sound) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(sound);
}

const engine::Vector3 kOffScreen{-10000, -10000, 0};

}  // namespace

engine::Object* DraggableVessel::ItemLayer() const {
    PreparationTable* table = PreparationTable::Instance();
    return table != nullptr && table->itemParentRectTransform != nullptr
               ? &table->itemParentRectTransform->gameObject()
               : gameObject().parent();
}

void DraggableVessel::SetCatchesPointer(bool catches) {
    if (dragZoneImage != nullptr) dragZoneImage->SetRaycastTarget(catches);
}

void DraggableVessel::SetBodyColor(engine::Color color) {
    for (engine::Image* image : bodyImages) {
        if (image != nullptr) image->SetColor(color);
    }
}

// ------------------------------------------------------------------------------------------- dragging

void DraggableVessel::OnBeginDrag(engine::PointerEventData&) {
    PreparationTable* table = PreparationTable::Instance();
    if (table == nullptr || !table->TryTakeDragLock(gameObject())) return;
    if (animationSequence.IsActive()) {
        // Finish the flight back first; a flight into the pool leaves nothing to drag.
        animationSequence.DoComplete(true);
        // A flight that ended in the pool can leave the vessel inactive, or without the lock if
        // OnDisable or ResetDragState gave it up on the way.
        if (!gameObject().activeInHierarchy() || !table->IsDragging(gameObject())) {
            table->ReleaseDragLock(gameObject());
            return;
        }
    }
    BeforeDragBegins();
    // This is where a failed drop goes back to. A vessel that lay in no slot leaves it null, and
    // its way back then ends in the pool.
    _slotBeforeDrag = CurrentSlot();
    scaleBeforeDrag = transform().localScale();
    engine::DoScale(transform(), dragScale, 0.2f);
    gameObject().SetParent(ItemLayer(), true);
    gameObject().SetAsLastSibling();
    SetCatchesPointer(false);  // the drop must see what lies under the item
    // A vessel still marked as in storage, as ResetDragState leaves it, does not open the washing
    // door.
    if (itemLocation != ItemLocation::InStorage) table->OpenWashingDoor();
    table->HighlightItems(*this);
    Play(pickUpSound);
    OpenIngredientList();
    OnDragBegan();
}

void DraggableVessel::FollowPointer() {
    if (const std::optional<engine::Vector2> point = CurrentPointerPosition())
        transform().SetPosition({point->x, point->y, transform().position().z});
}

void DraggableVessel::OnDrag(engine::PointerEventData& data) {
    PreparationTable* table = PreparationTable::Instance();
    if (table == nullptr || !table->IsDragging(gameObject())) return;
    FollowPointer();
    gameObject().SetAsLastSibling();
    OnDragMoved(data);
}

void DraggableVessel::OnEndDrag(engine::PointerEventData& data) {
    PreparationTable* table = PreparationTable::Instance();
    if (table == nullptr || !table->IsDragging(gameObject())) return;
    // The lock goes first: the drop may pool the vessel, and OnDisable would otherwise find it
    // still held and run the end effects a second time.
    table->ReleaseDragLock(gameObject());
    EndDragEffects(*table);
    CloseIngredientList(false);
    engine::Object* under = data.pointerCurrentObject();
    if (ItemSlot* slot = DropSlotUnder(under)) {
        DropOn(*slot, under);
    } else {
        OnDroppedOnNothing(under);
    }
}

// Looks on the object under the pointer alone, not on its parents. Without a slot OnEndDrag goes
// on to OnDroppedOnNothing.
ItemSlot* DraggableVessel::DropSlotUnder(engine::Object* under) {
    return under != nullptr ? under->GetComponent<ItemSlot>() : nullptr;
}

// Meant to run once for each hold: OnEndDrag, OnDisable and ResetDragState all release the lock
// just before calling it, so whichever comes later finds nothing held.
void DraggableVessel::EndDragEffects(PreparationTable& table) {
    table.UnHighlightItems();
    table.CloseWashingDoor();
    OnDragEnded();
}

void DraggableVessel::DropOn(ItemSlot& slot, engine::Object* under) {
    // The slot is asked before its kind matters; a refusal sends the vessel back without a shake.
    if (!slot.TryAccept(*this)) {
        GoBackToOriginalPlaceBeforeDrag(false);
        return;
    }
    switch (slot.SlotLocation()) {
        case ItemLocation::InStorage:
            // Storage takes the vessel only for a moment, as washing does, so the slot is freed at
            // once. An empty vessel goes to the pool; one with contents is shaken and flies back
            // to where it came from.
            slot.Release(this);
            if (!HasContents()) {
                ReturnToPool();
            } else {
                GoBackToOriginalPlaceBeforeDrag(true);
            }
            return;
        case ItemLocation::InPreparationSlot:
            // The pointer is not null here, since DropSlotUnder finds no slot on a null object.
            PutDownInPreparationSlot(slot, *under);
            return;
        case ItemLocation::InWashing:
            slot.Release(this);
            ReturnToPool();
            Play(SoundType::Wash);
            return;
        default:
            OnDroppedOnPlace(slot, under);
            return;
    }
}

void DraggableVessel::SnapOnto(ItemSlot& slot, engine::Object& parent) {
    gameObject().SetParent(&parent, true);
    gameObject().SetAsLastSibling();
    // The offset is local to the new parent, so it is applied after the reparenting. The scale
    // eases from the drag size to normalScale over 0.2 s.
    const engine::Vector2 offset = slot.GetItemPositionOffset(*this);
    transform().SetLocalPosition({offset.x, offset.y, 0});
    engine::DoScale(transform(), normalScale, 0.2f);
    SetCatchesPointer(true);
}

void DraggableVessel::PutDownInPreparationSlot(ItemSlot& slot, engine::Object& parent) {
    SnapOnto(slot, parent);
    preparationSteps.Log(Step::InPreparation, LogContainer());
    Play(putDownSound);
}

void DraggableVessel::OnDisable() {
    PreparationTable* table = PreparationTable::Instance();
    // A vessel switched off while held must give the lock back and undo the highlights and the
    // open door. No return flight is started.
    if (table == nullptr || !table->IsDragging(gameObject())) return;
    table->ReleaseDragLock(gameObject());
    EndDragEffects(*table);
}

// -------------------------------------------------------------------------------------------- returns

void DraggableVessel::AppendRejectionShake() {
    Play(rejectSound);
    animationSequence.Append(
        engine::DoShakeAnchorPos(transform(), kShakeSeconds, engine::Vector2{30, 0}, 2, 90, false, true));
    for (engine::Image* image : bodyImages) {
        if (image != nullptr) animationSequence.Join(engine::DoColor(*image, kRejectTint, kTintSeconds));
    }
    // The first image's way back to white is appended, so it starts when both shake and tint are
    // over; the others join it, so all of them turn white together. The flag is still true at the
    // end when there was no image to tint.
    bool first = true;
    for (engine::Image* image : bodyImages) {
        if (image == nullptr) continue;
        engine::Tween back = engine::DoColor(*image, engine::Color::white(), kTintSeconds);
        if (first) {
            animationSequence.Append(back);
        } else {
            animationSequence.Join(back);
        }
        first = false;
    }
    if (first) animationSequence.AppendInterval(kTintSeconds);  // the block lasts as long without images
}

// Lifts the vessel into the item layer, replaces any running sequence and gives the world target
// in that layer's coordinates, as DoLocalMove needs it. The caller appends the flight. The vessel
// stops catching the pointer here, so the sequence has to end in a callback that turns this on
// again or returns the vessel to the pool.
engine::Vector3 DraggableVessel::BeginReturn(engine::Vector3 world, bool shake) {
    SetCatchesPointer(false);
    engine::Object* layer = ItemLayer();
    gameObject().SetParent(layer, true);
    gameObject().SetAsLastSibling();
    const engine::Vector3 point = layer != nullptr ? layer->transform().InverseTransformPoint(world) : world;
    animationSequence.Kill();
    animationSequence = engine::Sequence::Create(gameObject());
    // A sequence killed during its tint would leave the body coloured, so each return starts from
    // white.
    SetBodyColor(engine::Color::white());
    if (shake) AppendRejectionShake();
    return point;
}

void DraggableVessel::GoBackToOriginalPlaceBeforeDrag(bool shakeBeforeGoingBack) {
    ItemSlot* slot = SlotBeforeDrag();
    // With no slot to go to, the vessel takes the shaken way to its shelf, whatever the caller
    // asked for.
    if (slot == nullptr) {
        ShakeThenReturnToPool();
        return;
    }
    const engine::Vector3 point = BeginReturn(slot->GetItemWorldPosition(*this), shakeBeforeGoingBack);
    engine::Tween flight = engine::DoLocalMove(transform(), point, returnToSlotSeconds);
    // Inserted at kShakeSeconds, the flight starts as the shake ends and can overlap the images
    // turning white again; appended, it waits until the whole rejection is over.
    if (shakeBeforeGoingBack && FliesBackDuringShakeTail()) {
        animationSequence.Insert(kShakeSeconds, flight);
    } else {
        animationSequence.Append(flight);
    }
    animationSequence.Join(engine::DoScale(transform(), ReturnScale(), 0.2f));
    JoinReturnSteps();
    animationSequence.AppendCallback([this] { SnapBackToOriginalSlot(); });
}

void DraggableVessel::SnapBackToOriginalSlot() {
    ItemSlot* slot = SlotBeforeDrag();
    if (slot == nullptr) return;
    // Tested on landing, because another item may have moved in during the flight. The vessel is
    // still in the item layer at this point and does not count as a child of the slot.
    if (RefusesOccupiedSlotOnReturn() && slot->gameObject().childCount() > 0) {
        ShakeThenReturnToPool();
        return;
    }
    gameObject().SetParent(&slot->gameObject(), false);
    const engine::Vector2 offset = slot->GetItemPositionOffset(*this);
    // The flight ran in the item layer's coordinates; position and scale are now set outright as
    // the slot's own.
    transform().SetLocalPosition({offset.x, offset.y, 0});
    transform().SetLocalScale(ReturnScale());
    slot->TryAccept(*this);  // a slot taken meanwhile refuses; the item then stays here, unslotted
    SetCatchesPointer(true);
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(1);
    OnBackInSlot(*slot);
}

void DraggableVessel::ShakeThenReturnToPool() {
    engine::Object* shelf = storageSlotTransform.Get();
    // Without a shelf the target is the vessel's present place, so it shakes, shrinks and fades on
    // the spot.
    const engine::Vector3 world = shelf != nullptr ? shelf->transform().position() : transform().position();
    const engine::Vector3 point = BeginReturn(world, true);
    // So far the sequence holds only the rejection, so d is the moment the flight starts. The fade
    // runs from d + 0.18 s to d + 0.23 s, and the vessel is invisible before the 0.3 s flight
    // arrives.
    const float d = animationSequence.Duration();
    animationSequence.Append(engine::DoScale(transform(), shelfScale, 0.2f))
        .Join(engine::DoLocalMove(transform(), point, 0.3f))
        .Join(engine::DoLocalRotateZ(transform(), 0, 0.1f));
    JoinReturnSteps();
    if (canvasGroup != nullptr) animationSequence.Insert(d + 0.18f, engine::DoFade(*canvasGroup, 0, 0.05f));
    animationSequence.AppendCallback([this] { ReturnToPool(); });
}

void DraggableVessel::ReturnToPool() {
    ResetState();
    // Tweens left running would go on moving or scaling the object after the pool has it, and
    // perhaps after it has been handed out again.
    engine::Tweens::Kill(&gameObject());
    if (ObjectPoolingManager* pool = ObjectPoolingManager::Instance())
        pool->ReturnObjectToPool(&gameObject());
    // Undoes the entry made by DragSpawnUI::Spawn; a vessel that is not listed changes nothing.
    if (GameManager* game = GameManager::Instance()) std::erase(game->Items(), &gameObject());
}

void DraggableVessel::ResetDragState() {
    // A reset while this item is held (the day closing under the player's hand) ends that drag too.
    PreparationTable* table = PreparationTable::Instance();
    // Once the lock is released here, a later OnDisable finds no drag and does not repeat the end
    // effects.
    if (table != nullptr && table->IsDragging(gameObject())) {
        table->ReleaseDragLock(gameObject());
        EndDragEffects(*table);
    }
    ResetCommonState();
    transform().SetLocalScale({shelfScale, shelfScale, 1});
    itemLocation = ItemLocation::InStorage;
    transform().SetPosition(kOffScreen);
    // The next user of this pooled vessel must not fly back to a slot from its earlier life.
    _slotBeforeDrag.Reset();
    // Undoes the fade to 0 in ShakeThenReturnToPool and, below, the pointer switched off by
    // BeginReturn. Without both, the vessel could come out of the pool unseen and impossible to
    // grab.
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(1);
    SetCatchesPointer(true);
}

}  // namespace game
