/*
 * Keeps the item's side of its link to a slot; release goes through the slot, which clears both
 * sides, whereas SetSlot(nullptr) alone would leave the slot still holding the item.
 */
#include "game/preparation/items/Item.h"

#include "engine/tween/Tweens.h"
#include "game/preparation/items/ItemSlot.h"
#include "game/preparation/items/PreparationTable.h"

namespace game {

void Item::SetSlot(ItemSlot* slot) {
    _currentSlot = slot;
}

void Item::ReleaseFromSlot() {
    if (ItemSlot* slot = CurrentSlot()) slot->Release(this);
}

void Item::ResetCommonState() {
    engine::Tweens::Kill(&gameObject());
    if (PreparationTable* table = PreparationTable::Instance()) table->ReleaseDragLock(gameObject());
    ReleaseFromSlot();
}

}  // namespace game
